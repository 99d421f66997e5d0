/*
 * Keeps a tween's clock and decides when it renders, calls back and dies. A free tween goes from
 * Update through the delay into Advance, which consumes time loop by loop; a child of a sequence
 * is instead placed at a given time by GotoNested. Both paths share Start, which reads the start
 * values once, and RenderCurrent, which turns loop state into a fraction. Killing only sets a
 * flag, which the other methods check before acting.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine {

Tween::Tween(float duration, Ease ease) : _duration(std::max(0.0f, duration)), _ease(ease) {}

Tween::~Tween() = default;

Tween& Tween::SetDelay(float seconds) {
    _delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Every negative count becomes -1, the value tested as endless, and 0 becomes one loop.
    _loops = loops < 0 ? -1 : std::max(1, loops);
    _loopType = type;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    _relative = relative;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    _hasTarget = target != nullptr;
    // The id is kept rather than the pointer, so a destroyed target can be detected without
    // touching it.
    _target = target != nullptr ? target->Id() : ObjectId{};
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    _autoKill = autoKill;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    _unscaled = unscaled;
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    _onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    _onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    _onComplete = std::move(callback);
    return *this;
}

float Tween::FullDuration() const {
    return _loops < 0 ? -1.0f : _duration * static_cast<float>(_loops);
}

float Tween::Elapsed() const {
    return static_cast<float>(_loopTime);
}

void Tween::Play() {
    if (_killed || _parent != nullptr || _complete) return;
    _playing = true;
}

void Tween::Pause() {
    if (_killed || _parent != nullptr) return;
    _playing = false;
}

void Tween::Rewind() {
    if (_killed || _parent != nullptr) return;
    _playing = false;
    _complete = false;
    _delayElapsed = 0.0;
    // A tween that never started has read no start value to show. One that did stays started, so
    // playing it again repeats the delay but neither Startup nor OnStart.
    if (!_started || IsTargetLost()) return;
    _loopIndex = 0;
    _loopTime = 0.0;
    RenderCurrent();
}

void Tween::Restart() {
    Rewind();
    Play();
}

void Tween::Complete() {
    if (_killed || _parent != nullptr || _complete || IsTargetLost()) return;
    if (!Start()) return;
    // The last loop's index decides where a Yoyo tween lands: with two loops the index is 1, so it
    // ends at its start value. An endless tween ends the loop it is in.
    if (_loops > 0) _loopIndex = _loops - 1;
    _loopTime = _duration;
    RenderCurrent();
    _complete = true;
    _playing = false;
    Call(_onComplete);
    // Read after the callback, so OnComplete can still keep the tween with SetAutoKill(false).
    if (_autoKill) _killed = true;
}

void Tween::Kill(bool complete) {
    if (_killed || _parent != nullptr) return;
    if (complete) Complete();
    _killed = true;
}

void Tween::Update(float dt) {
    if (_killed || !_playing || _parent != nullptr) return;
    if (IsTargetLost()) {
        _killed = true;
        return;
    }
    double step = dt;
    if (_delayElapsed < _delay) {
        _delayElapsed += step;
        if (_delayElapsed < _delay) return;
        // Time beyond the delay goes into the first loop: with a delay of 0.5, 0.4 elapsed and a
        // step of 0.3, the tween starts 0.2 in.
        step = _delayElapsed - _delay;
        _delayElapsed = _delay;
    }
    Advance(step);
}

bool Tween::Start() {
    if (!_started) {
        // Set before the callbacks, so that an OnStart which calls Complete does not start the
        // tween again.
        _started = true;
        Startup();
        Call(_onStart);
    }
    return !_killed;
}

// Plays dt seconds, crossing as many loops as it covers. With a duration of 1 at 0.8, a step of
// 0.5 shows the loop's end, then 0.3 of the next loop; each end is rendered even when a long step
// passes it.
void Tween::Advance(double dt) {
    if (!Start()) return;
    while (true) {
        const double remaining = _duration - _loopTime;
        if (_duration > 0.0f && dt < remaining) {
            _loopTime += dt;
            RenderCurrent();
            Call(_onUpdate);
            return;
        }
        dt -= std::max(0.0, remaining);
        _loopTime = _duration;
        RenderCurrent();
        Call(_onUpdate);
        // OnUpdate may have killed or paused the tween. A paused one stands at the loop's end and
        // finishes that loop on the first update after Play.
        if (_killed || !_playing) return;
        // A zero-length tween plays one loop: looping it forever would never end the update.
        const bool last = _duration <= 0.0f || (_loops > 0 && _loopIndex + 1 >= _loops);
        if (last) {
            _complete = true;
            _playing = false;
            Call(_onComplete);
            if (_autoKill) _killed = true;
            return;
        }
        ++_loopIndex;
        _loopTime = 0.0;
        if (_loopType == LoopType::Restart) OnLoopRestart();
        // Going round again with no time left would render and call OnUpdate a second time for the
        // same step.
        if (dt <= 0.0) return;
    }
}

void Tween::RenderCurrent() {
    // A zero-length tween has no fraction to compute and shows its end. In odd Yoyo loops the
    // fraction is mirrored, so 0.25 becomes 0.75.
    float fraction = _duration > 0.0f ? static_cast<float>(_loopTime / _duration) : 1.0f;
    if (_loopType == LoopType::Yoyo && _loopIndex % 2 == 1) fraction = 1.0f - fraction;
    Render(fraction);
}

void Tween::GotoNested(double time, bool backwards) {
    if (_killed || IsTargetLost()) return;
    const double full = FullDuration();
    // Needs a finite child: with endless loops, full would be -1 and the upper bound could fall
    // below 0.
    time = std::clamp(time, 0.0, _delay + full);
    if (time < _delay) {
        // Before its delay is over, an unstarted child has no start value and is left alone; a
        // started one goes back to its start and may complete again.
        if (!_started) return;
        _loopIndex = 0;
        _loopTime = 0.0;
        _complete = false;
        RenderCurrent();
        return;
    }
    // Only a forward move starts a child, so one first met while going back stays untouched.
    if (backwards ? !_started : !Start()) return;
    const double after = time - _delay;
    if (_duration > 0.0f) {
        // The cap keeps the exact end inside the last loop: two loops of 1 second at time 2 give
        // index 1 and loop time 1, not the start of a third.
        _loopIndex = std::min(static_cast<int>(after / _duration), _loops - 1);
        _loopTime = after - _loopIndex * static_cast<double>(_duration);
    } else {
        _loopIndex = 0;
        _loopTime = 0.0;
    }
    RenderCurrent();
    Call(_onUpdate);
    // Moving backwards onto the end counts as not complete, so the next forward pass
    // completes it again (a restarted sequence calls its callbacks once per loop).
    const bool atEnd = backwards ? after > full : after >= full;
    if (atEnd && !_complete) {
        // Auto-kill is not applied here, so the child stays available when the sequence loops or
        // rewinds.
        _complete = true;
        if (!backwards) Call(_onComplete);
    } else if (!atEnd) {
        _complete = false;
    }
}

bool Tween::IsTargetLost() const {
    return _hasTarget && !Object::IsAlive(_target);
}

void Tween::Call(const Callback& callback) {
    // Calling an empty std::function would throw.
    if (callback) callback();
}

}  // namespace engine
