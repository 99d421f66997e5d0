#pragma once
// Owns the free tweens (those not inside a sequence) and advances them once per frame in
// frame step 5, by scaled time unless a tween is unscaled. Tweens created during the
// pass are first advanced by the next one; killed tweens are deleted after the pass, so
// handles read empty from then on (and IsActive is false at once). A tween callback that
// throws ends that tween, as a failing component callback ends that callback.

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenSystem final : public IEngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;

    static TweenSystem& Current();  // the running engine's

    template <class T>
    T& Add(std::unique_ptr<T> tween) {
        T& raw = *tween;
        _tweens.push_back(std::move(tween));
        return raw;
    }
    std::unique_ptr<Tween> Release(Tween& tween);  // hands a free tween to a sequence; null if not free

    void OnUpdate() override;
    void Advance(float scaledDelta, float unscaledDelta);

    // Calls f on each live free tween with that target; returns how many. Tweens that f's
    // callbacks create are not reached: a completion that starts a new fade keeps it.
    template <class F>
    int ForEachWithTarget(const Object* target, F&& f) {
        if (target == nullptr) return 0;
        int count = 0;
        const size_t existing = _tweens.size();
        for (size_t i = 0; i < existing; ++i) {
            Tween* tween = _tweens[i].get();
            if (tween == nullptr || !tween->IsActive() || !tween->HasTarget() ||
                tween->TargetId() != target->Id())
                continue;
            f(*tween);
            ++count;
        }
        return count;
    }
    int ActiveCount() const;

private:
    void Sweep();

    std::vector<std::unique_ptr<Tween>> _tweens;  // null where a tween moved into a sequence
};

}  // namespace engine
