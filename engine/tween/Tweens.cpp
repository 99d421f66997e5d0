/*
 * Builds the transform tweens and applies one action to all free tweens of a target. The creating
 * calls wrap a getter and a setter around the transform, or build a path tween, hand the result to
 * the running TweenSystem and then set the transform as its target. Start values are read later,
 * when the tween's Startup runs, so movement between creation and that moment is taken into
 * account. The by-target calls differ only in the action they pass to ForTarget.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"

namespace engine {

namespace {

// Euler angles that, in Fast mode, take the shortest way on each axis.
class EulerTweener final : public Tweener<Vector3> {
public:
    EulerTweener(Getter getter, Setter setter, const Vector3& end, float duration, RotateMode mode)
        : Tweener(std::move(getter), std::move(setter), end, duration), _mode(mode) {}

protected:
    // Replaces the end with the equivalent angle nearest the start, so plain interpolation takes
    // the short way: from 350 to 10 becomes 350 to 370. Relative ends arrive here already added to
    // the start, so in Fast mode a relative turn of 270 becomes one of -90. Other modes keep the
    // end as given.
    void PrepareEnd(const Vector3& from, Vector3& to) override {
        if (_mode != RotateMode::Fast) return;
        for (int axis = 0; axis < 3; ++axis)
            to[axis] = from[axis] + DeltaAngle(from[axis], to[axis]);
    }

private:
    RotateMode _mode;
};

// Moves along the polyline from the start position through the points, at constant speed.
class PathTween final : public Tween {
public:
    PathTween(Transform& transform, std::vector<Vector3> points, float duration, PathMode mode)
        : Tween(duration, Ease::OutQuad), _transform(transform), _points(std::move(points)), _mode(mode) {}

protected:
    // Puts the current position in front of the points and sums the distances, so that _lengths
    // has one entry for each point. Render needs this done first, as it reads the last entry for
    // the total.
    void Startup() override {
        const Vector3 start = _transform.Position();
        _points.insert(_points.begin(), start);
        if (_mode == PathMode::Closed) _points.push_back(start);
        _lengths.assign(1, 0.0f);
        for (size_t i = 1; i < _points.size(); ++i)
            _lengths.push_back(_lengths.back() + glm::length(_points[i] - _points[i - 1]));
    }

    void Render(float fraction) override {
        // The eased fraction is a share of the whole length, not of the number of points. For
        // points at 0, 3 and 7 units along the path, 0.5 gives distance 3.5: the second segment,
        // at t = 0.5 / 4 = 0.125. The search stops at the last segment, so an ease that overshoots
        // 1 continues along that segment's line.
        const float distance = Evaluate(GetEase(), fraction) * _lengths.back();
        size_t segment = 1;
        while (segment + 1 < _points.size() && _lengths[segment] < distance)
            ++segment;
        // With no points given, an open path holds only its start and has no segment to read
        // below.
        if (_points.size() < 2) return;
        // Coinciding points give a segment of zero length; using its end avoids a division by
        // zero.
        const float length = _lengths[segment] - _lengths[segment - 1];
        const float t = length > 0.0f ? (distance - _lengths[segment - 1]) / length : 1.0f;
        _transform.SetPosition(Interpolate(_points[segment - 1], _points[segment], t));
    }

private:
    Transform& _transform;
    std::vector<Vector3> _points;
    std::vector<float> _lengths;  // path length up to each point
    PathMode _mode;
};

// Shared by the world and local rotations. The flag is captured by value because the lambdas
// outlive this call, while the transform is held by reference and must exist whenever they run.
Tween& Rotation(Transform& transform, const Vector3& endEuler, float duration, RotateMode mode, bool local) {
    auto getter = [&transform, local] {
        return local ? transform.LocalEulerAngles() : transform.EulerAnglesWorld();
    };
    auto setter = [&transform, local](const Vector3& euler) {
        if (local) {
            transform.SetLocalEulerAngles(euler);
        } else {
            transform.SetEulerAngles(euler);
        }
    };
    return TweenSystem::Current()
        .Add(std::make_unique<EulerTweener>(getter, setter, endEuler, duration, mode))
        .SetTarget(&transform);
}

// A null target reaches nothing and returns 0.
template <class F>
int ForTarget(const Object* target, F&& f) {
    return TweenSystem::Current().ForEachWithTarget(target, std::forward<F>(f));
}

}  // namespace

Sequence& Tweens::NewSequence() {
    return TweenSystem::Current().Add(std::make_unique<Sequence>());
}

Tween& Tweens::Move(Transform& transform, const Vector3& end, float duration) {
    return To<Vector3>([&transform] { return transform.Position(); },
                       [&transform](const Vector3& p) { transform.SetPosition(p); }, end, duration)
        .SetTarget(&transform);
}

Tween& Tweens::MoveY(Transform& transform, float endY, float duration) {
    return To<float>([&transform] { return transform.Position().y; },
                     [&transform](const float& y) {
                         // Reads the position again on every step and replaces only y, so x and z
                         // can be moved by other code or tweens meanwhile.
                         Vector3 position = transform.Position();
                         position.y = y;
                         transform.SetPosition(position);
                     },
                     endY, duration)
        .SetTarget(&transform);
}

Tween& Tweens::LocalMove(Transform& transform, const Vector3& end, float duration) {
    return To<Vector3>([&transform] { return transform.LocalPosition(); },
                       [&transform](const Vector3& p) { transform.SetLocalPosition(p); }, end, duration)
        .SetTarget(&transform);
}

Tween& Tweens::Rotate(Transform& transform, const Vector3& endEuler, float duration, RotateMode mode) {
    return Rotation(transform, endEuler, duration, mode, false);
}

Tween& Tweens::LocalRotate(Transform& transform, const Vector3& endEuler, float duration, RotateMode mode) {
    return Rotation(transform, endEuler, duration, mode, true);
}

Tween& Tweens::Scale(Transform& transform, const Vector3& end, float duration) {
    return To<Vector3>([&transform] { return transform.LocalScale(); },
                       [&transform](const Vector3& s) { transform.SetLocalScale(s); }, end, duration)
        .SetTarget(&transform);
}

Tween& Tweens::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3(end), duration);
}

// The points are world positions, and the list is moved into the tween, which adds the start to
// its own copy.
Tween& Tweens::Path(Transform& transform, std::vector<Vector3> points, float duration, PathMode mode) {
    return TweenSystem::Current()
        .Add(std::make_unique<PathTween>(transform, std::move(points), duration, mode))
        .SetTarget(&transform);
}

// Killed tweens keep their slots until the next Advance sweeps them, so killing inside the loop
// does not shift the slots still to be visited.
int Tweens::Kill(const Object* target, bool complete) {
    return ForTarget(target, [complete](Tween& tween) { tween.Kill(complete); });
}

int Tweens::Pause(const Object* target) {
    return ForTarget(target, [](Tween& tween) { tween.Pause(); });
}

int Tweens::Play(const Object* target) {
    return ForTarget(target, [](Tween& tween) { tween.Play(); });
}

int Tweens::Rewind(const Object* target) {
    return ForTarget(target, [](Tween& tween) { tween.Rewind(); });
}

// Tweens that are no longer active are skipped, so this cannot bring back a killed one.
int Tweens::Restart(const Object* target) {
    return ForTarget(target, [](Tween& tween) { tween.Restart(); });
}

int Tweens::Complete(const Object* target) {
    return ForTarget(target, [](Tween& tween) { tween.Complete(); });
}

int Tweens::ActiveCount() {
    return TweenSystem::Current().ActiveCount();
}

}  // namespace engine
