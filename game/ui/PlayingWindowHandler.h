#pragma once
// The heads-up display while the chopper flies and fights: the level caption, the stored
// coins, a reload button, the steering hint after the start, and a short notice with
// the picture of each weapon taken from a beaten enemy. It is faded by alpha alone (no
// IWindowLifecycle), so its canvas stays enabled.

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"
#include "game/settings/AttachmentType.h"
#include "game/ui/MoveNavigationJoystick.h"
#include "game/ui/StoredCoinArea.h"

namespace game {

class PlayingWindowHandler final : public engine::Component, public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(PlayingWindowHandler)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_storedCoinArea", _storedCoinArea);
        Field(v, "_nowLevelText", _nowLevelText);
        Field(v, "_bossBattleText", _bossBattleText);
        Field(v, "_joystickNav", _joystickNav);
        Field(v, "_stolenWeaponUIGroup", _stolenWeaponUIGroup);
        Field(v, "_stolenWeaponRadialImage", _stolenWeaponRadialImage);
        Field(v, "_stolenWeaponImage", _stolenWeaponImage);
    }

    static constexpr float NOTICE_IN_SECONDS = 0.25f;
    static constexpr float NOTICE_HOLD_SECONDS = 2.0f;
    static constexpr float NOTICE_OUT_SECONDS = 0.2f;
    static constexpr float BURST_TURN_SECONDS = 4.0f;

    void Awake() override;  // subscribes; empties the caption; hides the boss caption, notice and hint
    void OnDestroy() override;
    void OnTriggerEvent(GameEventType eventType) override;

    void ShowStoleWeaponUI(AttachmentType attachmentType);  // the notice; nothing in creative mode
    void OnClickReloadButton();                             // saves and reloads the level

private:
    engine::Handle<StoredCoinArea> _storedCoinArea;
    engine::Handle<engine::Text> _nowLevelText;
    engine::Handle<engine::GameObject> _bossBattleText;
    engine::Handle<MoveNavigationJoystick> _joystickNav;
    engine::Handle<engine::Transform> _stolenWeaponUIGroup;
    engine::Handle<engine::Transform> _stolenWeaponRadialImage;
    engine::Handle<engine::Image> _stolenWeaponImage;
};

}  // namespace game
