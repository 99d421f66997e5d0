#pragma once
// Creating and controlling tweens. Every tween starts playing at once (see Tween.h for
// the timing rules) and is owned by the running engine's TweenSystem; keep a TweenHandle,
// never a raw pointer, to reach it later.
//
//     Tweens::To([&] { return _value; }, [&](float v) { _value = v; }, 1.0f, 0.5f)
//         .SetTarget(this).SetEase(Ease::Linear).OnComplete([] { ... });
//     Tweens::LocalRotate(blade, {0, 0, -360}, 1.0f, RotateMode::FastBeyond360)
//         .SetRelative().SetEase(Ease::Linear).SetLoops(-1);
//
// The generic To works for float, int (rounded), Vector2, Vector3 and Color; other
// modules build their own shorthands on it (MaterialTweens, UiTweens; a target object
// makes the tween die with it and lets the by-target calls find it). By-target calls
// reach free tweens only, not those inside a sequence.

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Transform;

enum class RotateMode {
    Fast,           // the shortest way to the end angles, each axis within 180 degrees
    FastBeyond360,  // turns the full amount given, past 360 degrees
};

enum class PathMode {
    Open,    // from the current position through the points
    Closed,  // and back to the current position
};

class Tweens {
public:
    template <class T>
    static Tweener<T>& To(std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(const T&)>> setter, const T& end,
                          float duration) {
        return TweenSystem::Current().Add(
            std::make_unique<Tweener<T>>(std::move(getter), std::move(setter), end, duration));
    }
    static Sequence& NewSequence();

    // Transforms (the transform is the target).
    static Tween& Move(Transform& transform, const Vector3& end, float duration);  // world position
    static Tween& MoveY(Transform& transform, float endY, float duration);
    static Tween& LocalMove(Transform& transform, const Vector3& end, float duration);
    static Tween& Rotate(Transform& transform, const Vector3& endEuler, float duration,
                         RotateMode mode = RotateMode::Fast);  // world rotation, Euler degrees
    static Tween& LocalRotate(Transform& transform, const Vector3& endEuler, float duration,
                              RotateMode mode = RotateMode::Fast);
    static Tween& Scale(Transform& transform, const Vector3& end, float duration);  // local scale
    static Tween& Scale(Transform& transform, float end, float duration);
    // World position along straight segments at constant speed.
    static Tween& Path(Transform& transform, std::vector<Vector3> points, float duration,
                       PathMode mode = PathMode::Open);

    // By target: each returns how many tweens it reached.
    static int Kill(const Object* target, bool complete = false);
    static int Pause(const Object* target);
    static int Play(const Object* target);
    static int Rewind(const Object* target);
    static int Restart(const Object* target);
    static int Complete(const Object* target);

    static int ActiveCount();  // live free tweens, sequences counted once
};

}  // namespace engine
