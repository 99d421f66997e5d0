#pragma once
// A tween: a value animated over time, or a sequence of them. Tweens are created playing
// through the Tweens facade and advanced by the TweenSystem once per frame (frame step 5);
// the fluent setters return the tween so it can be set up in one statement:
//
//     Tweens::Scale(transform, 1.1f, 0.3f).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
//
// Timing: the delay runs first; the start value is read when the tween actually starts
// (after its delay), just before OnStart. A tween is first advanced by the update after
// its creation, never inside the creating call; a zero-length tween then calls OnStart
// and OnComplete in that same update. A finished tween dies unless SetAutoKill(false).
// A tween whose target object was destroyed dies quietly, without callbacks.

#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class Sequence;

enum class LoopType {
    Restart,  // each loop starts again from the start value
    Yoyo,     // every other loop plays backwards; a there-and-back is two loops
};

class Tween : public Object {
public:
    using Callback = std::function<void()>;

    ~Tween() override;

    // Settings; take effect for the parts of the tween not yet played.
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);  // OutQuad by default, Linear for sequences
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1 loops forever
    Tween& SetRelative(bool relative = true);  // the end value is an offset from the start
    Tween& SetTarget(const Object* target);    // for by-target control; its death kills the tween
    Tween& SetAutoKill(bool autoKill);         // false keeps a finished tween for Rewind/Play
    Tween& SetUnscaled(bool unscaled = true);  // advance in real time instead of game time

    Tween& OnStart(Callback callback);     // once, when the delay is over
    Tween& OnUpdate(Callback callback);    // after each step that changed the value
    Tween& OnComplete(Callback callback);  // once, at the end of the last loop

    // Control. A tween inside a sequence is driven by it and ignores these.
    void Play();                       // resumes a paused or rewound tween; a finished one stays put
    void Pause();                      // stops where it stands, resumable
    void Rewind();                     // back to the start value and before the delay, paused; no callbacks
    void Restart();                    // Rewind, then Play
    void Complete();                   // jumps to the end and calls OnComplete
    void Kill(bool complete = false);  // stops where it stands, no callback (Complete first when asked)

    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return !_killed && _playing; }
    bool IsComplete() const { return _complete; }
    bool IsStarted() const { return _started; }
    bool IsRelative() const { return _relative; }
    float Delay() const { return _delay; }
    float Duration() const { return _duration; }  // one loop
    float FullDuration() const;                   // all loops, without the delay; -1 forever
    int Loops() const { return _loops; }
    int CompletedLoops() const { return _complete ? _loops : _loopIndex; }
    float Elapsed() const;  // in the current loop, after the delay
    Ease GetEase() const { return _ease; }
    ObjectId TargetId() const { return _target; }
    bool HasTarget() const { return _hasTarget; }
    bool IsUnscaled() const { return _unscaled; }
    bool IsInSequence() const { return _parent != nullptr; }

    // Advances a free tween by dt seconds; the TweenSystem calls it.
    void Update(float dt);

protected:
    Tween(float duration, Ease ease);

    virtual void Startup() = 0;               // reads start values
    virtual void Render(float fraction) = 0;  // shows the state at a fraction 0..1 of one loop
    virtual void OnLoopRestart() {}           // a Restart loop begins again

    void SetDuration(float duration) { _duration = duration; }

private:
    friend class Sequence;

    void Advance(double dt);
    void RenderCurrent();
    bool Start();  // false when a callback killed the tween
    // Inside a sequence: shows the state at child-local time (delay included). Moving
    // backwards calls no OnStart or OnComplete.
    void GotoNested(double time, bool backwards);
    bool IsTargetLost() const;
    void Call(const Callback& callback);

    float _delay = 0.0f;
    float _duration;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease;
    bool _relative = false;
    bool _autoKill = true;
    bool _unscaled = false;
    bool _hasTarget = false;
    ObjectId _target;
    Callback _onStart, _onUpdate, _onComplete;

    bool _playing = true;
    bool _started = false;
    bool _complete = false;
    bool _killed = false;
    double _delayElapsed = 0.0;
    int _loopIndex = 0;
    double _loopTime = 0.0;  // in the current loop
    Sequence* _parent = nullptr;
};

// A weak reference to a tween: empty once the tween was killed or finished.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tween& tween) : _tween(&tween) {}
    TweenHandle& operator=(Tween& tween) {
        _tween.Reset(&tween);
        return *this;
    }

    Tween* Get() const {
        Tween* tween = _tween.Get();
        return tween != nullptr && tween->IsActive() ? tween : nullptr;
    }
    Tween* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { _tween.Reset(); }
    void Kill(bool complete = false) {
        if (Tween* tween = Get()) tween->Kill(complete);
    }
    // Puts the tween back at its start values, kills it and lets go of it.
    void RewindAndKill() {
        if (Tween* tween = Get()) {
            tween->Rewind();
            tween->Kill();
        }
        Reset();
    }

private:
    Handle<Tween> _tween;
};

}  // namespace engine
