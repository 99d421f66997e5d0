#pragma once
// A timeline of tweens, intervals and callbacks played as one tween: it loops, eases
// (linear by default), pauses, rewinds and dies as a whole. A tween placed in a sequence
// leaves the free tweens and is driven by the sequence alone; it must not have started,
// and loops forever only once. Each child reads its start value when the timeline first
// reaches it. Create sequences through Tweens::NewSequence.

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
public:
    Sequence();
    ~Sequence() override;

    Sequence& Append(Tween& tween);               // after everything so far
    Sequence& Join(Tween& tween);                 // at the start of the last placed tween
    Sequence& Insert(float at, Tween& tween);     // at a time of the sequence
    Sequence& AppendInterval(float seconds);      // a pause at the end
    Sequence& AppendCallback(Callback callback);  // called when the timeline passes the end so far
    Sequence& InsertCallback(float at, Callback callback);

    int ChildCount() const { return static_cast<int>(_children.size()); }

protected:
    void Startup() override {}
    void Render(float fraction) override;
    void OnLoopRestart() override;

private:
    struct Child {
        double start;
        std::unique_ptr<Tween> tween;
        double End() const { return start + tween->Delay() + tween->FullDuration(); }
    };

    void Place(double at, std::unique_ptr<Tween> tween);
    void GotoChildren(double time);

    std::vector<Child> _children;
    double _lastStart = 0.0;
    double _shownTime = 0.0;  // the timeline position the children show
};

}  // namespace engine
