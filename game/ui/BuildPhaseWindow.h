#pragma once
// The build phase window, where the player arms the chopper: at the stage's start and
// again for the rebuild before a level's last phase. It offers a row of weapon buttons;
// pressing one creates the weapon in the world under the finger, and at the end of the
// touch the weapon stays where it is if it touches the chopper, or flies back to where
// the drag began and its button returns. The first weapon placed unlocks the start
// button. Weapons taken from beaten enemies are collected here and offered in the
// rebuild, one button each. Placing costs nothing.
//
// A touch that is cancelled (a call coming in, the window losing focus) ends a drag
// exactly as a release does: the weapon is placed or goes back by the same rule.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/EnemyPreview.h"
#include "game/chopper/IChopperWeapon.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"
#include "game/settings/AttachmentType.h"
#include "game/ui/AttachmentButton.h"
#include "game/ui/FunctionalButton.h"
#include "game/ui/IWindowLifecycle.h"
#include "game/ui/StoredCoinArea.h"

namespace game {

class UIManager;

class BuildPhaseWindow final : public engine::Component,
                               public IWindowLifecycle,
                               public IEventSubscribable<GameEventType>,
                               public IEventSubscribable<InputEventType> {
public:
    CHOPPER_COMPONENT(BuildPhaseWindow)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_storedCoinArea", _storedCoinArea);
        Field(v, "_resetAttachmentsButton", _resetAttachmentsButton);
        Field(v, "_nowLevelText", _nowLevelText);
        Field(v, "_bossBattleText", _bossBattleText);
        Field(v, "_startButton", _startButton);
        Field(v, "_skinShopButton", _skinShopButton);
        Field(v, "_attachmentButtonsParent", _attachmentButtonsParent);
        Field(v, "_buttonsParentContentSizeFitter", _buttonsParentContentSizeFitter);
        Field(v, "_buttonsParentLayoutGroup", _buttonsParentLayoutGroup);
        Field(v, "_enemyPreview", _enemyPreview);
        Field(v, "_enemyPreviewRawImage", _enemyPreviewRawImage);
        Field(v, "_navFingerRect", _navFingerRect);
        Field(v, "_navFingerImage", _navFingerImage);
        Field(v, "_dragHint", _dragHint);
        Field(v, "_attachmentButtonTemplate", _attachmentButtonTemplate);
        Field(v, "_weaponAttachEffect", _weaponAttachEffect);
    }

    static constexpr float RETURN_SECONDS = 0.3f;
    static constexpr float HOVER_HEIGHT = 1.0f;  // the dragged weapon floats above the finger
    static constexpr float SETTING_FADE = 0.3f;
    static constexpr float SKIN_SHOP_FADE = 0.3f;
    static constexpr float FINGER_START_SCALE = 1.3f;
    static constexpr float ATTACH_EFFECT_SECONDS = 1.5f;  // the burst's life where a weapon is placed

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnTriggerEvent(GameEventType eventType) override;
    void OnTriggerEvent(InputEventType eventType) override;

    void WindowWillAppear() override;
    void WindowDidAppear() override {}
    void WindowWillDisappear() override {}
    void WindowDidDisappear() override;

    void AddStolenWeapon(AttachmentType type);  // a beaten enemy's weapon, offered in the rebuild
    void OnClickStartButton();
    void OnClickResetAttachmentsButton();
    void OnClickSettingButton();
    // Opens the skin shop only when the general settings switch it on; by default the
    // shop is not reached from here, and its button is not shown.
    void OnClickSkinShopButton();

    // The point of a world position in the local space of `ui`'s parent rectangle.
    engine::Vector2 GetCanvasLocalPosFromWorldPos(const engine::Canvas& canvas,
                                                  const engine::RectTransform& ui,
                                                  const engine::Vector3& worldObjectPos) const;

    // What the window shows and holds, for tests and debug views.
    std::vector<AttachmentButton*> Buttons() const;  // in the row's order, hidden ones included
    const std::vector<AttachmentType>& StolenWeapons() const { return _stolenWeapons; }
    bool IsEditing() const { return _isEditing; }
    engine::Transform* EditingAttachment() const { return _editingAttachmentObj.Get(); }
    bool CanLevelStart() const { return _canLevelStart; }
    bool IsTutorialNavRunning() const;
    int WeaponsLeftToPlace() const;  // offered in this build and not yet on the chopper

private:
    void OnAttachmentButtonPressed(AttachmentButton& button);
    void MakeButtons(const std::vector<AttachmentType>& kinds);
    void FreezeButtonLayout();  // from now on hidden buttons leave their places empty
    void EndDrag();
    void SetTutorialNavVisible(bool isVisible);
    void ShowDragHintWhileWeaponsLeft();
    engine::Vector3 ScreenToWorld(const engine::Vector3& screen) const;
    void SetStartButtonLocked(bool locked);
    IChopperWeapon* EditingWeapon() const;
    void TakeEnemyPreview();

    engine::Handle<StoredCoinArea> _storedCoinArea;
    engine::Handle<engine::GameObject> _resetAttachmentsButton;
    engine::Handle<engine::Text> _nowLevelText;
    engine::Handle<engine::GameObject> _bossBattleText;
    engine::Handle<FunctionalButton> _startButton;
    engine::Handle<engine::GameObject> _skinShopButton;
    engine::Handle<engine::Transform> _attachmentButtonsParent;
    engine::Handle<engine::ContentSizeFitter> _buttonsParentContentSizeFitter;
    engine::Handle<engine::GridLayoutGroup> _buttonsParentLayoutGroup;
    engine::Handle<EnemyPreview> _enemyPreview;  // the scene's own when not set here
    engine::Handle<engine::RawImage> _enemyPreviewRawImage;
    engine::Handle<engine::RectTransform> _navFingerRect;
    engine::Handle<engine::Image> _navFingerImage;
    engine::Handle<engine::GameObject> _dragHint;  // the caption asking for a drag
    engine::Handle<engine::GameObject> _attachmentButtonTemplate;
    engine::Handle<engine::GameObject> _weaponAttachEffect;

    engine::Handle<UIManager> _uiManager;
    engine::Handle<engine::GameObject> _player;
    engine::Handle<engine::Camera> _mainCam;
    bool _isEditing = false;
    engine::Handle<AttachmentButton> _editingAttachmentButton;
    engine::Vector3 _editingAttachmentButtonWorldPos{0.0f};  // where a rejected weapon returns
    bool _returnPointKnown = false;                          // taken a frame after the press
    engine::Handle<engine::Component> _editingAttachment;    // the dragged weapon's IChopperWeapon
    engine::Handle<engine::Transform> _editingAttachmentObj;
    std::vector<engine::Handle<engine::GameObject>> _attachedWeapons;  // placed in this build phase
    std::vector<AttachmentType> _stolenWeapons;                        // never cleared: the scene reloads
    bool _canLevelStart = false;
    engine::TweenHandle _tutorialNavSeq;
};

}  // namespace game
