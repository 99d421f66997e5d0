/*
 * Keeps owned tweens in slots that hold still while callbacks run. A tween that leaves for a
 * sequence only empties its slot, and slots are erased in Sweep alone, once the pass is over.
 * OnUpdate feeds the frame's two deltas to Advance, which updates the playing tweens and then
 * sweeps.
 */
#include "engine/tween/TweenSystem.h"

#include <stdexcept>
#include <string>

#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

TweenSystem::TweenSystem() = default;

TweenSystem::~TweenSystem() = default;

TweenSystem& TweenSystem::Current() {
    TweenSystem* system = Engine::Instance().GetSystem<TweenSystem>();
    if (system == nullptr) throw std::logic_error("the running engine has no tween system");
    return *system;
}

std::unique_ptr<Tween> TweenSystem::Release(Tween& tween) {
    // Searches from the back, so the newest tweens are found first.
    for (size_t i = _tweens.size(); i-- > 0;) {
        if (_tweens[i].get() == &tween) return std::move(_tweens[i]);
    }
    return nullptr;
}

void TweenSystem::OnUpdate() {
    const TimeState& time = Engine::Instance().GetTime();
    Advance(time.deltaTime, time.unscaledDeltaTime);
}

void TweenSystem::Advance(float scaledDelta, float unscaledDelta) {
    // The count is fixed here and each slot is read again by index, because a callback may append
    // tweens and make the vector reallocate.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = _tweens[i].get();
        if (tween == nullptr || !tween->IsPlaying()) continue;
        try {
            tween->Update(tween->IsUnscaled() ? unscaledDelta : scaledDelta);
        } catch (const ContentError&) {
            // Leaves the pass at once; other standard exceptions end only the tween that threw.
            throw;
        } catch (const std::exception& failure) {
            Log::Error(std::string("A tween callback failed: ") + failure.what());
            tween->Kill();
        }
    }
    Sweep();
}

int TweenSystem::ActiveCount() const {
    int active = 0;
    for (const auto& tween : _tweens)
        active += tween != nullptr && tween->IsActive() ? 1 : 0;
    return active;
}

void TweenSystem::Sweep() {
    std::erase_if(_tweens,
                  [](const std::unique_ptr<Tween>& tween) { return tween == nullptr || !tween->IsActive(); });
}

}  // namespace engine
