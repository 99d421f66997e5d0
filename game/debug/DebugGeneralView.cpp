/*
 * Runs the debug window's general page: presets, language, and actions on the save data. The
 * preset buttons work on the settings being edited and the current preset name; each change is
 * saved before its event goes out, so listeners find the stored data up to date. A sync refills
 * both dropdowns without notifying, which keeps a refresh from being taken for a user's choice.
 * Awake subscribes to the events and OnDestroy ends the subscription.
 */
#include "game/debug/DebugGeneralView.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/services/Haptics.h"
#include "engine/services/Localization.h"
#include "engine/services/SaveStore.h"
#include "engine/tween/Tweens.h"
#include "game/core/ComponentExtensions.h"
#include "game/core/InGameEvents.h"
#include "game/core/Logger.h"
#include "game/debug/DebugSaveActions.h"
#include "game/debug/DebugWindowHandler.h"
#include "game/flow/GameManager.h"
#include "game/save/SaveDataManager.h"
#include "game/ui/StoredCoinArea.h"

namespace game {

namespace {

constexpr const char* EMPTY = "<color=red>Empty</color>";
constexpr const char* ALREADY_EXISTS = "<color=red>Already exists</color>";
constexpr const char* NOT_EDITABLE = "<color=red>Default is not editable</color>";
constexpr const char* CREATED = "<color=green>Created!</color>";
constexpr const char* SAVED = "<color=green>Saved!</color>";
constexpr const char* DELETED = "<color=green>Deleted!</color>";

bool IsBlank(const std::string& text) {
    // An empty string counts as blank too, since all_of holds on an empty range. The unsigned char
    // parameter matters: isspace is undefined for negative values, which a plain char can hold for
    // non-ASCII text.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::vector<engine::DropdownOption> OptionsOf(const std::vector<std::string>& names) {
    std::vector<engine::DropdownOption> options;
    for (const std::string& name : names)
        options.push_back({name, {}});
    return options;
}

int IndexOf(const std::vector<std::string>& names, const std::string& name) {
    const auto found = std::find(names.begin(), names.end(), name);
    // A name not in the list gives 0, so the dropdown falls back to its first entry.
    return found == names.end() ? 0 : static_cast<int>(found - names.begin());
}

PresetSaveData& Presets() {
    return SaveDataManager::Instance()->PresetData();
}

}  // namespace

void DebugGeneralView::Awake() {
    InGameEvents::Subscribe(this);
}

void DebugGeneralView::Start() {
    ComponentExtensions::ExecWithDelay(*this, SYNC_DELAY, [this] {
        // The settings being edited may not exist when the delay ends; the sync is then left to a
        // later NeedsSyncSettings.
        if (DebugWindowHandler::HasEditingSettings()) SyncSettings();
    });
}

void DebugGeneralView::OnDestroy() {
    InGameEvents::Dispose(this);
}

void DebugGeneralView::OnTriggerEvent(DebugEventType eventType) {
    if (eventType == DebugEventType::NeedsSyncSettings) SyncSettings();
}

void DebugGeneralView::SyncSettings() {
    Logger::Info("DEBUG GENERAL VIEW --> Sync Settings");
    // The preset list is rebuilt a frame later, while the languages are filled at once.
    ComponentExtensions::ExecNextFrame(*this, [this] { RefreshPresetDropdownOptions(); });
    if (engine::Dropdown* languages = _langDropdown.Get()) {
        const std::vector<std::string>& names = engine::Localization::Languages();
        languages->SetOptions(OptionsOf(names));
        languages->SetValueWithoutNotify(IndexOf(names, engine::Localization::CurrentLanguage()));
        languages->RefreshShownValue();
    }
}

void DebugGeneralView::RefreshPresetDropdownOptions() {
    engine::Dropdown* dropdown = _presetDropdown.Get();
    if (dropdown == nullptr) return;
    std::vector<std::string> names;
    // Options and index both come from this one list, so the selected position matches the entries
    // shown.
    for (const auto& [name, settings] : Presets().DebugSettingPresets())
        names.push_back(name);
    dropdown->SetOptions(OptionsOf(names));
    // Notifying here would run the change handler, which saves the presets and triggers
    // PresetChanged.
    dropdown->SetValueWithoutNotify(IndexOf(names, Presets().CurrentPresetName()));
    dropdown->RefreshShownValue();
}

void DebugGeneralView::OnClickCreatePresetButton() {
    // A missing input field reads as an empty name and ends in the "Empty" message.
    const std::string name = _presetNameInput ? _presetNameInput->GetText() : std::string();
    if (IsBlank(name)) {
        ShowPresetOperationMessage(EMPTY);
        return;
    }
    if (Presets().DebugSettingPresets().count(name) != 0) {
        ShowPresetOperationMessage(ALREADY_EXISTS);
        return;
    }
    Presets().AddDebugPreset(name, DebugWindowHandler::EditingSettings());
    // The new preset becomes current before the save, so one write stores both the preset and the
    // selection.
    Presets().SetCurrentPresetName(name);
    SaveDataManager::Instance()->SavePresetData();
    // Needs no null check: without the field the name would have been blank and the method would
    // have returned above.
    _presetNameInput->SetText("");
    ShowPresetOperationMessage(CREATED);
    InGameEvents::Trigger(DebugEventType::PresetCreated);
    engine::Haptics::MediumImpact();
}

void DebugGeneralView::OnClickOverwritePresetButton() {
    // The default preset can be neither overwritten nor deleted, as deleting another preset falls
    // back to it.
    if (Presets().CurrentPresetName() == DebugWindowHandler::DefaultPresetName) {
        ShowPresetOperationMessage(NOT_EDITABLE);
        return;
    }
    Presets().AddDebugPreset(Presets().CurrentPresetName(), DebugWindowHandler::EditingSettings());
    SaveDataManager::Instance()->SavePresetData();
    ShowPresetOperationMessage(SAVED);
    InGameEvents::Trigger(DebugEventType::PresetOverwrote);
    engine::Haptics::MediumImpact();
}

void DebugGeneralView::OnClickDeletePresetButton() {
    if (Presets().CurrentPresetName() == DebugWindowHandler::DefaultPresetName) {
        ShowPresetOperationMessage(NOT_EDITABLE);
        return;
    }
    // Deletes by the current name before switching to the default; the other way round, the
    // default itself would be deleted.
    Presets().DeleteDebugPreset(Presets().CurrentPresetName());
    Presets().SetCurrentPresetName(DebugWindowHandler::DefaultPresetName);
    SaveDataManager::Instance()->SavePresetData();
    ShowPresetOperationMessage(DELETED);
    InGameEvents::Trigger(DebugEventType::PresetDeleted);
    engine::Haptics::MediumImpact();
}

void DebugGeneralView::OnPresetDropdownValueChanged(engine::Dropdown& dropdown) {
    const int index = dropdown.Value();
    // Guards the indexing below against an empty list or a value outside it.
    if (index < 0 || index >= static_cast<int>(dropdown.Options().size())) return;
    const std::string& name = dropdown.Options()[static_cast<size_t>(index)].text;
    // The options are a snapshot from the last refresh, so a chosen name may no longer be among
    // the presets; it is then ignored.
    if (Presets().DebugSettingPresets().count(name) == 0) return;
    Presets().SetCurrentPresetName(name);
    SaveDataManager::Instance()->SavePresetData();
    InGameEvents::Trigger(DebugEventType::PresetChanged);
}

void DebugGeneralView::OnLangDropdownValueChanged(engine::Dropdown& dropdown) {
    const int index = dropdown.Value();
    if (index < 0 || index >= static_cast<int>(dropdown.Options().size())) return;
    // The option text is the language name itself, as SyncSettings put it there.
    engine::Localization::SetCurrentLanguage(dropdown.Options()[static_cast<size_t>(index)].text);
}

void DebugGeneralView::OnClickUnlockAllSkinButton() {
    DebugSaveActions::UnlockAllSkins();
    engine::Haptics::MediumImpact();
}

void DebugGeneralView::OnClickResetAllDataButton() {
    DebugSaveActions::StartAfresh();
    engine::SaveStore::Default().DeleteAllPreferences();
    // The reload comes last, so the scene starts after the data and preferences have been reset.
    GameManager::ReloadMainScene();
}

void DebugGeneralView::OnCoinValueEndEdit() {
    engine::InputField* field = _coinValueInput.Get();
    if (field == nullptr || field->WasCanceled()) return;
    const std::string& text = field->GetText();
    int32_t coins = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), coins);
    // The whole text must be a non-negative int32: "250" passes, while "12a" stops short of the
    // end, "-5" is negative and "3000000000" is out of range. A rejected entry leaves the coins
    // and the field's text unchanged.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || coins < 0) return;
    SaveDataManager::Instance()->Data().SetStoredCoin(coins);
    // Searches from the root of this page's hierarchy, so counters under another root are not
    // refreshed.
    for (StoredCoinArea* counter :
         GetGameObject().GetTransform().Root().GetGameObject().GetComponentsInChildren<StoredCoinArea>())
        counter->Refresh();
    field->SetText("");
}

void DebugGeneralView::ShowPresetOperationMessage(const std::string& text) {
    engine::Text* message = _presetOperationMessage.Get();
    if (message == nullptr) return;
    message->SetText(text);
    engine::Transform& transform = message->GetGameObject().GetTransform();
    // Stops a pulse still running and restores scale 1 first; otherwise a quick second message
    // would start from a half-scaled size and return to that.
    engine::Tweens::Kill(&transform);
    transform.SetLocalScale(engine::Vector3(1.0f));
    // Two yoyo loops go out to MESSAGE_SCALE and back, so the text ends at its normal size.
    engine::Tweens::Scale(transform, MESSAGE_SCALE, MESSAGE_SECONDS)
        .SetEase(engine::Ease::Linear)
        .SetLoops(2, engine::LoopType::Yoyo);
}

}  // namespace game
