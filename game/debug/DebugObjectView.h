#pragma once
// The debug window's object page: scene fog on or off, its colour (picked with the colour
// picker from the fog swatch), and the stage's environment shown or hidden. A fog colour
// left at its default leaves the biome's own fog colour alone.

#include "engine/core/GameObject.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Toggle.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"
#include "game/debug/DebugColorPreviewButton.h"

namespace game {

class DebugObjectView final : public engine::Component,
                              public IEventSubscribable<DebugEventType>,
                              public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(DebugObjectView)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_colorPicker", _colorPicker);
        Field(v, "_skyBoxTopColorButton", _skyBoxTopColorButton);
        Field(v, "_skyBoxEquatorColorButton", _skyBoxEquatorColorButton);
        Field(v, "_skyBoxBottomColorButton", _skyBoxBottomColorButton);
        Field(v, "_fogColorButton", _fogColorButton);
        Field(v, "_enableFogToggle", _enableFogToggle);
        Field(v, "_showEnvToggle", _showEnvToggle);
        Field(v, "_envRoot", _envRoot);
        Field(v, "_defaultSkyboxTopColor", _defaultSkyboxTopColor);
        Field(v, "_defaultSkyboxEquatorColor", _defaultSkyboxEquatorColor);
        Field(v, "_defaultSkyboxBottomColor", _defaultSkyboxBottomColor);
        Field(v, "_defaultFogColor", _defaultFogColor);
    }

    static constexpr float SYNC_DELAY = 0.3f;  // after the first frame, when there is a working copy
    // The stage's environment root looked up by name when the page is given none (a
    // window template cannot name scene objects).
    static constexpr const char* ENV_ROOT_NAME = "Environments";

    void Awake() override;  // registers; the picker hidden
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEvent(DebugEventType eventType) override;
    void OnTriggerEvent(GameEventType) override {}

    void SyncSettings();
    void OnEnableFogToggleChanged();
    void OnShowEnvToggleChanged();
    void OnClickResetEnvButton();
    void OnClickFogColorButton();       // the picker edits the fog colour
    void OnClickResetFogColorButton();  // back to the default, the biome's fog again
    void OnClickClosePickerButton();

private:
    void ApplyFogColor(const engine::Color& color);
    void ShowSwatches();

    engine::Handle<engine::ColorPicker> _colorPicker;
    engine::Handle<DebugColorPreviewButton> _skyBoxTopColorButton;
    engine::Handle<DebugColorPreviewButton> _skyBoxEquatorColorButton;
    engine::Handle<DebugColorPreviewButton> _skyBoxBottomColorButton;
    engine::Handle<DebugColorPreviewButton> _fogColorButton;
    engine::Handle<engine::Toggle> _enableFogToggle;
    engine::Handle<engine::Toggle> _showEnvToggle;
    engine::Handle<engine::GameObject> _envRoot;
    engine::Color _defaultSkyboxTopColor{0.42f, 0.71f, 1.0f, 1.0f};
    engine::Color _defaultSkyboxEquatorColor{0.74f, 0.9f, 1.0f, 1.0f};
    engine::Color _defaultSkyboxBottomColor{0.93f, 0.97f, 1.0f, 1.0f};
    engine::Color _defaultFogColor{0.74f, 0.9f, 1.0f, 1.0f};
};

}  // namespace game
