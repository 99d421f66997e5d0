/*
 * Builds a timeline by taking tweens over from the TweenSystem and stretching its own duration to
 * cover them. When played, Render turns the eased fraction into a timeline position and
 * GotoChildren moves the children there from the last position shown. Setup must be finished
 * before the sequence starts, since Insert refuses tweens after that.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {

// A zero-length entry of the timeline that only calls back.
class CallbackTween final : public Tween {
public:
    explicit CallbackTween(Callback callback) : Tween(0.0f, Ease::Linear) { OnComplete(std::move(callback)); }

protected:
    void Startup() override {}
    void Render(float) override {}
};

}  // namespace

Sequence::Sequence() : Tween(0.0f, Ease::Linear) {}

Sequence::~Sequence() = default;

Sequence& Sequence::Append(Tween& tween) {
    return Insert(Duration(), tween);
}

Sequence& Sequence::Join(Tween& tween) {
    // Intervals and callbacks leave _lastStart alone, so a tween joined after them still starts
    // with the last inserted tween.
    return Insert(static_cast<float>(_lastStart), tween);
}

Sequence& Sequence::Insert(float at, Tween& tween) {
    if (&tween == this || tween.IsStarted() || tween.IsInSequence() || IsStarted()) {
        Log::Warning("Sequence: a tween that has started or is in a sequence cannot be added");
        return *this;
    }
    std::unique_ptr<Tween> owned = TweenSystem::Current().Release(tween);
    if (owned == nullptr) return *this;
    _lastStart = std::max(0.0f, at);
    // An endless child would report a full duration of -1 and end before it starts. This must
    // precede Place, which measures the end.
    if (owned->Loops() < 0) owned->SetLoops(1);
    Place(_lastStart, std::move(owned));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    SetDuration(Duration() + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    return InsertCallback(Duration(), std::move(callback));
}

Sequence& Sequence::InsertCallback(float at, Callback callback) {
    Place(std::max(0.0f, at), std::make_unique<CallbackTween>(std::move(callback)));
    return *this;
}

void Sequence::Place(double at, std::unique_ptr<Tween> tween) {
    tween->_parent = this;
    _children.push_back({at, std::move(tween)});
    // The length is measured once, here, so a child's delay and loops must be set before it is
    // added.
    SetDuration(std::max(Duration(), static_cast<float>(_children.back().End())));
}

void Sequence::Render(float fraction) {
    // Back and elastic curves leave 0..1, so the position is clamped to the timeline.
    const double time = std::clamp(static_cast<double>(Evaluate(GetEase(), fraction)), 0.0, 1.0) * Duration();
    GotoChildren(time);
}

void Sequence::OnLoopRestart() {
    // Winding back to 0 clears the children's completion. Otherwise a loop resuming at 0.5 would
    // move straight there and skip a callback at 0.1.
    GotoChildren(0.0);
}

void Sequence::GotoChildren(double time) {
    // Only children whose span meets the move are touched, in timeline order going
    // forwards and in reverse going back, so where two children drive one value the one
    // nearest the new position has the last word.
    const double from = _shownTime;
    // Stored before the children run, so a callback that moves this sequence again measures from
    // the new position.
    _shownTime = time;
    if (time >= from) {
        for (size_t i = 0; i < _children.size(); ++i) {
            Child& child = _children[i];
            // Both ends are inclusive so that zero-length children are hit. A callback at 1 is
            // visited by the moves 0 to 1 and 1 to 2, but its completion flag lets it fire only in
            // the first.
            if (child.start <= time && child.End() >= from)
                child.tween->GotoNested(time - child.start, false);
        }
    } else {
        for (size_t i = _children.size(); i-- > 0;) {
            Child& child = _children[i];
            if (child.start <= from && child.End() >= time) child.tween->GotoNested(time - child.start, true);
        }
    }
}

}  // namespace engine
