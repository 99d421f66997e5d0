#pragma once
// The player character (the object tagged "Player"): builds the player's chopper before
// the first frame, applies the saved skins, and takes the character through the level in
// answer to game events: build, fight, fly to the next segment, rebuild before the last
// phase, fly to the finish. Steering itself is CharacterMovement's, on the same object.

#include <vector>

#include "engine/assets/TemplateAsset.h"
#include "engine/core/GameObject.h"
#include "game/characters/CharacterEffectRenderer.h"
#include "game/characters/CharacterMovement.h"
#include "game/chopper/Chopper.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"

namespace game {

class CharacterCore final : public engine::Component, public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(CharacterCore)
    static constexpr float ALLOW_INPUT_DELAY = 0.7f;  // after PhaseStarted
    static constexpr float FLY_DELAY = 1.5f;          // pause after a phase before the flight
    static constexpr float FLY_SECONDS = 1.5f;
    static constexpr float TILT_DEGREES = -30.0f;  // about Z, there and back during the flight
    static constexpr float MAT_SLIDE_DISTANCE = 40.0f;
    static constexpr float MAT_SLIDE_SECONDS = 0.5f;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnValidate() override;  // both template lists hold at least one template
    void Awake() override;       // subscribes; finds the movement and effects beside it
    void Start() override;       // builds the chopper: CharSkinLoaded, then ChopperGenerated
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEvent(GameEventType eventType) override;

    game::Chopper* Chopper() const { return _chopper.Get(); }  // null before the first frame
    bool AllowUserInput() const { return _allowUserInput; }
    bool IsDead() const { return _isDead; }

    // The list the chopper is drawn from: the creative one when the general settings say so.
    const std::vector<engine::Handle<engine::TemplateAsset>>& ChopperBodies() const;

private:
    void GenerateChopper();
    void OnBuildCompleted();
    void OnRebuildBegan();
    void MoveToNextStartPos(bool isLevelCleared);

    engine::Handle<engine::GameObject> _cuttingMatPlane;
    std::vector<engine::Handle<engine::TemplateAsset>> _chopperBodies;
    std::vector<engine::Handle<engine::TemplateAsset>> _chopperBodiesCreative;
    bool _allowUserInput = false;
    bool _isDead = false;
    engine::Handle<CharacterMovement> _movement;
    engine::Handle<CharacterEffectRenderer> _effectRenderer;
    engine::Handle<engine::Transform> _phaseStartPos;  // found at StageLoaded
    engine::Handle<game::Chopper> _chopper;
};

}  // namespace game
