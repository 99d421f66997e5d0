/*
 * Links the object page's controls to the scene and to the working copy of the debug settings held
 * by DebugWindowHandler. Edits go to both at once; SyncSettings goes the other way, from the
 * working copy to the controls. It runs a short delay after Start and again on each
 * NeedsSyncSettings event. The default fog colour doubles as the mark for "no colour chosen".
 */
#include "game/debug/DebugObjectView.h"

#include "engine/render/RenderSettings.h"
#include "game/core/ComponentExtensions.h"
#include "game/core/InGameEvents.h"
#include "game/core/Logger.h"
#include "game/debug/DebugWindowHandler.h"

namespace game {

void DebugObjectView::Awake() {
    InGameEvents::Subscribe(this);
    if (_colorPicker) _colorPicker->GetGameObject().SetActive(false);
    if (!_envRoot) _envRoot = engine::GameObject::Find(ENV_ROOT_NAME);
}

void DebugObjectView::Start() {
    ComponentExtensions::ExecWithDelay(*this, SYNC_DELAY, [this] {
        // Syncing reads the working copy, so it is skipped when there is none yet; a later
        // NeedsSyncSettings event can still bring the page up to date.
        if (DebugWindowHandler::HasEditingSettings()) SyncSettings();
    });
}

void DebugObjectView::OnDestroy() {
    InGameEvents::Dispose(this);
}

void DebugObjectView::OnTriggerEvent(DebugEventType eventType) {
    if (eventType == DebugEventType::NeedsDefaultValues) {
        // Only the working copy is filled here; the toggles and swatches follow at the next sync.
        DebugSettings& settings = DebugWindowHandler::EditingSettings();
        settings.SkyBoxTopColor = _defaultSkyboxTopColor;
        settings.SkyBoxEquatorColor = _defaultSkyboxEquatorColor;
        settings.SkyBoxBottomColor = _defaultSkyboxBottomColor;
        settings.FogColor = _defaultFogColor;
        settings.EnableFog = true;
        settings.ShowEnv = true;
    } else if (eventType == DebugEventType::NeedsSyncSettings) {
        SyncSettings();
    }
}

// The fog switch is left as the scene has it; a chosen fog colour is applied again, so it
// holds across reloads of the main scene.
void DebugObjectView::SyncSettings() {
    Logger::Info("DEBUG OBJECT VIEW --> Sync Settings");
    const DebugSettings& settings = DebugWindowHandler::EditingSettings();
    if (_showEnvToggle) _showEnvToggle->SetIsOn(settings.ShowEnv);
    // A stored colour equal to the default, 0.74, 0.9, 1.0, 1.0 unless the page's fields change
    // it, skips this call and the scene keeps its own fog colour.
    if (settings.FogColor != _defaultFogColor) engine::RenderSettings::SetFogColor(settings.FogColor);
    ShowSwatches();
}

void DebugObjectView::ShowSwatches() {
    const DebugSettings& settings = DebugWindowHandler::EditingSettings();
    if (_skyBoxTopColorButton) _skyBoxTopColorButton->SetColor(settings.SkyBoxTopColor);
    if (_skyBoxEquatorColorButton) _skyBoxEquatorColorButton->SetColor(settings.SkyBoxEquatorColor);
    if (_skyBoxBottomColorButton) _skyBoxBottomColorButton->SetColor(settings.SkyBoxBottomColor);
    if (_fogColorButton) _fogColorButton->SetColor(settings.FogColor);
}

void DebugObjectView::OnEnableFogToggleChanged() {
    if (!_enableFogToggle) return;
    engine::RenderSettings::SetFog(_enableFogToggle->IsOn());
    DebugWindowHandler::EditingSettings().EnableFog = _enableFogToggle->IsOn();
}

void DebugObjectView::OnShowEnvToggleChanged() {
    if (!_showEnvToggle) return;
    if (_envRoot) _envRoot->SetActive(_showEnvToggle->IsOn());
    DebugWindowHandler::EditingSettings().ShowEnv = _showEnvToggle->IsOn();
}

void DebugObjectView::OnClickResetEnvButton() {
    // Only the toggle is set; the environment root and the working copy are written in
    // OnShowEnvToggleChanged.
    if (_showEnvToggle) _showEnvToggle->SetIsOn(true);
}

void DebugObjectView::ApplyFogColor(const engine::Color& color) {
    DebugWindowHandler::EditingSettings().FogColor = color;
    engine::RenderSettings::SetFogColor(color);
    if (_fogColorButton) _fogColorButton->SetColor(color);
}

void DebugObjectView::OnClickFogColorButton() {
    engine::ColorPicker* picker = _colorPicker.Get();
    if (picker == nullptr) return;
    // Listeners of an earlier opening go first, otherwise each press would add one more and a
    // single change would be applied several times.
    picker->OnColorChanged().RemoveAllListeners();
    picker->GetGameObject().SetActive(true);
    // The picker opens on the chosen colour or, while none is chosen, on the fog colour the scene
    // shows now.
    const engine::Color shown = DebugWindowHandler::EditingSettings().FogColor != _defaultFogColor
                                    ? DebugWindowHandler::EditingSettings().FogColor
                                    : engine::RenderSettings::FogColor();
    // Set silently and before the listener is added, so that merely opening the picker does not
    // store the scene's colour as a chosen one.
    picker->SetColorWithoutNotify(shown);
    picker->OnColorChanged().AddListener([this](const engine::Color& color) { ApplyFogColor(color); });
}

void DebugObjectView::OnClickResetFogColorButton() {
    // Storing the default marks the fog as not chosen, so later syncs stop overriding the scene's
    // colour.
    DebugWindowHandler::EditingSettings().FogColor = _defaultFogColor;
    if (_fogColorButton) _fogColorButton->SetColor(_defaultFogColor);
}

void DebugObjectView::OnClickClosePickerButton() {
    if (!_colorPicker) return;
    _colorPicker->GetGameObject().SetActive(false);
    _colorPicker->OnColorChanged().RemoveAllListeners();
}

}  // namespace game
