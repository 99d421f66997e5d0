#pragma once
// The life of one level (one load of the main scene): lays out the stage once the
// player's chopper exists, keeps the level's global flags, reports the level's start and
// end to analytics, counts a cleared level and reloads the main scene behind the curtain.

#include "engine/core/Component.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"
#include "game/flow/ILevelStage.h"

namespace game {

class GameManager final : public engine::Component,
                          public IEventSubscribable<GameEventType>,
                          public IEventSubscribable<SystemEventType> {
public:
    CHOPPER_COMPONENT(GameManager)
    void VisitFields(engine::FieldVisitor& v) override { Field(v, "_phaseManager", _phaseManager); }

    static constexpr float CURTAIN_HIDE_DELAY = 0.5f;
    static constexpr float CURTAIN_FADE_SECONDS = 0.3f;

    void Awake() override;  // subscribes; marks the tutorial level
    void Start() override;  // the level's one game-started report
    void OnDestroy() override;

    void OnTriggerEvent(GameEventType eventType) override;
    void OnTriggerEvent(SystemEventType eventType) override;

    // Saves, raises the curtain and loads the main scene once it is opaque.
    static void ReloadMainScene();
    // The advert SDK's report; raises RewardedAdAvailable or RewardedAdUnavailable.
    static void OnRewardedVideoLoaded(bool isRVAvailable);

    static bool IsRuntimeDebugEnabled() { return _isRuntimeDebugEnabled; }  // never reset in a run
    static bool LevelStarted() { return _levelStarted; }
    static void SetLevelStarted(bool started) { _levelStarted = started; }
    static bool IsTutorialLevel() { return _isTutorialLevel; }
    static void SetIsTutorialLevel(bool tutorial) { _isTutorialLevel = tutorial; }
    static void Reset();  // process reset only

private:
    void LoadStage();
    void ClearLevel();

    engine::Handle<ILevelStage> _phaseManager;  // the scene's stage; none in a bare test scene

    inline static bool _isRuntimeDebugEnabled = false;
    inline static bool _levelStarted = false;
    inline static bool _isTutorialLevel = false;
};

}  // namespace game
