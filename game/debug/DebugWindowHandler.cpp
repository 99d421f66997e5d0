/*
 * Fills the shared working copy of the debug switches and announces it through debug events. An
 * opening window leads to StoreDefaultPreset when nothing is stored, or to LoadCurrentPreset when
 * there is no working copy yet; preset events lead to LoadCurrentPreset too. Either way the copy
 * is filled and marked as present before NeedsSyncSettings goes out, so a listener that reads it
 * then finds the new values.
 */
#include "game/debug/DebugWindowHandler.h"

#include "engine/core/Log.h"
#include "game/core/InGameEvents.h"
#include "game/core/Logger.h"
#include "game/flow/GameManager.h"
#include "game/save/SaveDataManager.h"
#include "game/ui/UIManager.h"

namespace game {

void DebugWindowHandler::Reset() {
    _editingSettings = DebugSettings{};
    _hasEditingSettings = false;
}

void DebugWindowHandler::Awake() {
    InGameEvents::Subscribe(this);
    _uiManager = GetGameObject().GetComponentInParent<UIManager>();
}

void DebugWindowHandler::OnDestroy() {
    InGameEvents::Dispose(this);
}

void DebugWindowHandler::WindowWillAppear() {
    OnClickTabButton(static_cast<int>(DebugMenuTab::General));
    // The empty store is tested first, so defaults are stored even if a working copy exists.
    // Otherwise an existing copy is kept, and edits not yet in a preset survive closing and
    // reopening the window.
    if (SaveDataManager::Instance()->PresetData().DebugSettingPresets().empty()) {
        StoreDefaultPreset();
    } else if (!_hasEditingSettings) {
        LoadCurrentPreset();
    }
}

void DebugWindowHandler::OnTriggerEvent(DebugEventType eventType) {
    switch (eventType) {
        case DebugEventType::PresetCreated:
        case DebugEventType::PresetChanged:
        case DebugEventType::PresetDeleted:
            LoadCurrentPreset();
            break;
        default:
            break;
    }
}

// An index outside 0 to 3 matches no tab, which would hide all four pages.
void DebugWindowHandler::OnClickTabButton(int tabIndex) {
    for (int t = 0; t < 4; ++t) {
        const bool selected = t == tabIndex;
        if (engine::Image* button = _tabButtons[t].Get())
            button->SetColor(selected ? _activeTabColor : _inactiveTabColor);
        if (engine::CanvasGroup* page = _views[t].Get()) {
            // Alpha only hides a page; its input must be switched off as well, or an unseen page
            // could take touches meant for the selected one.
            page->SetAlpha(selected ? 1.0f : 0.0f);
            page->SetInteractable(selected);
            page->SetBlocksRaycasts(selected);
        }
    }
    _currentTab = static_cast<DebugMenuTab>(tabIndex);
}

void DebugWindowHandler::OnClickCloseButton() {
    if (_uiManager) _uiManager->SetWindowVisible(WindowType::DebugMenu, false, CLOSE_FADE, 0.0f);
}

void DebugWindowHandler::OnClickReloadButton() {
    GameManager::ReloadMainScene();
}

void DebugWindowHandler::StoreDefaultPreset() {
    Logger::Info("DEBUG MENU --> Create Default Setings");
    _editingSettings = DebugSettings{};
    // Listeners must write their defaults into the working copy during this call, because the copy
    // is stored right after it.
    InGameEvents::Trigger(DebugEventType::NeedsDefaultValues);
    SaveDataManager& save = *SaveDataManager::Instance();
    save.PresetData().AddDebugPreset(DefaultPresetName, _editingSettings);
    save.PresetData().SetCurrentPresetName(DefaultPresetName);
    save.SavePresetData();
    _hasEditingSettings = true;
    InGameEvents::Trigger(DebugEventType::NeedsSyncSettings);
}

void DebugWindowHandler::LoadCurrentPreset() {
    Logger::Info("DEBUG MENU --> Load Stored Settings");
    SaveDataManager& save = *SaveDataManager::Instance();
    PresetSaveData& presets = save.PresetData();
    if (presets.DebugSettingPresets().count(presets.CurrentPresetName()) == 0) {
        engine::Log::Warning("DEBUG MENU --> the stored current preset '" + presets.CurrentPresetName() +
                             "' does not exist; using \"" + DefaultPresetName + "\"");
        if (presets.DebugSettingPresets().count(DefaultPresetName) == 0) {
            // This already marks the copy and raises NeedsSyncSettings, so going on would announce
            // it twice.
            StoreDefaultPreset();
            return;
        }
        presets.SetCurrentPresetName(DefaultPresetName);
        save.SavePresetData();
    }
    _editingSettings = presets.GetDebugPreset(presets.CurrentPresetName());
    _hasEditingSettings = true;
    InGameEvents::Trigger(DebugEventType::NeedsSyncSettings);
}

}  // namespace game
