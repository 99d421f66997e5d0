#pragma once
// The debug window's general page: the presets (create from the working copy, overwrite
// or delete the current one, choose another), the interface language, the coins and the
// save-record buttons. "Default" can be neither overwritten nor deleted.

#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"

namespace game {

class DebugGeneralView final : public engine::Component, public IEventSubscribable<DebugEventType> {
public:
    CHOPPER_COMPONENT(DebugGeneralView)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_presetNameInput", _presetNameInput);
        Field(v, "_presetDropdown", _presetDropdown);
        Field(v, "_presetOperationMessage", _presetOperationMessage);
        Field(v, "_langDropdown", _langDropdown);
        Field(v, "_levelDropdown", _levelDropdown);
        Field(v, "_coinValueInput", _coinValueInput);
    }

    static constexpr float SYNC_DELAY = 0.2f;  // after the first frame, when there is a working copy
    static constexpr float MESSAGE_SCALE = 1.3f;
    static constexpr float MESSAGE_SECONDS = 0.07f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEvent(DebugEventType eventType) override;

    void SyncSettings();
    void RefreshPresetDropdownOptions();

    void OnClickCreatePresetButton();
    void OnClickOverwritePresetButton();
    void OnClickDeletePresetButton();
    void OnPresetDropdownValueChanged(engine::Dropdown& dropdown);
    void OnLangDropdownValueChanged(engine::Dropdown& dropdown);
    void OnClickUnlockAllSkinButton();
    void OnClickResetAllDataButton();
    void OnCoinValueEndEdit();
    void OnClickCohortMenuButton() {}  // no cohorts in this game yet

    void ShowPresetOperationMessage(const std::string& text);

private:
    engine::Handle<engine::InputField> _presetNameInput;
    engine::Handle<engine::Dropdown> _presetDropdown;
    engine::Handle<engine::Text> _presetOperationMessage;
    engine::Handle<engine::Dropdown> _langDropdown;
    engine::Handle<engine::Dropdown> _levelDropdown;  // no action yet
    engine::Handle<engine::InputField> _coinValueInput;
};

}  // namespace game
