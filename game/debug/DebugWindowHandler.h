#pragma once
// The in-game debug window: four tab pages (general, object, UI, camera) whose views edit
// one working copy of the presentation switches, EditingSettings, and apply each change
// to the scene at once. The working copy is process-wide, so what a tester chose holds
// across reloads of the main scene; it is filled from the current preset (or, with no
// preset stored, from the views' defaults, stored as "Default") the first time the window
// is about to appear in a run, and reloaded when a preset is created, chosen or deleted.

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"
#include "game/debug/DebugMenuTab.h"
#include "game/save/DebugSettings.h"
#include "game/ui/IWindowLifecycle.h"

namespace game {

class UIManager;

class DebugWindowHandler final : public engine::Component,
                                 public IWindowLifecycle,
                                 public IEventSubscribable<DebugEventType> {
public:
    CHOPPER_COMPONENT(DebugWindowHandler)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_generalView", _views[0]);
        Field(v, "_objectView", _views[1]);
        Field(v, "_uiView", _views[2]);
        Field(v, "_cameraView", _views[3]);
        Field(v, "_generalTabButton", _tabButtons[0]);
        Field(v, "_objectTabButton", _tabButtons[1]);
        Field(v, "_uiTabButton", _tabButtons[2]);
        Field(v, "_cameraTabButton", _tabButtons[3]);
        Field(v, "_activeTabColor", _activeTabColor);
        Field(v, "_inactiveTabColor", _inactiveTabColor);
    }

    static constexpr const char* DefaultPresetName = "Default";
    static constexpr float CLOSE_FADE = 0.3f;

    static DebugSettings& EditingSettings() { return _editingSettings; }
    static bool HasEditingSettings() { return _hasEditingSettings; }
    static void Reset();  // process reset only

    void Awake() override;  // registers; finds the window manager among the parents
    void OnDestroy() override;

    void WindowWillAppear() override;  // the general tab; the working copy on the first showing
    void WindowDidAppear() override {}
    void WindowWillDisappear() override {}
    void WindowDidDisappear() override {}

    void OnTriggerEvent(DebugEventType eventType) override;

    void OnClickTabButton(int tabIndex);
    void OnClickGeneralTabButton() { OnClickTabButton(static_cast<int>(DebugMenuTab::General)); }
    void OnClickObjectTabButton() { OnClickTabButton(static_cast<int>(DebugMenuTab::Object)); }
    void OnClickUITabButton() { OnClickTabButton(static_cast<int>(DebugMenuTab::UI)); }
    void OnClickCameraTabButton() { OnClickTabButton(static_cast<int>(DebugMenuTab::Camera)); }
    void OnClickCloseButton();
    void OnClickReloadButton();

    // The views' defaults become the "Default" preset, made current and saved.
    static void StoreDefaultPreset();
    // The working copy from the current preset; a current name that names no stored preset
    // (a damaged or hand-edited store) falls back to "Default".
    static void LoadCurrentPreset();

    DebugMenuTab CurrentTab() const { return _currentTab; }

private:
    inline static DebugSettings _editingSettings{};
    inline static bool _hasEditingSettings = false;

    engine::Handle<engine::CanvasGroup> _views[4];
    engine::Handle<engine::Image> _tabButtons[4];
    engine::Color _activeTabColor{1.0f, 0.78f, 0.24f, 1.0f};
    engine::Color _inactiveTabColor{0.16f, 0.2f, 0.27f, 1.0f};
    DebugMenuTab _currentTab = DebugMenuTab::General;
    engine::Handle<UIManager> _uiManager;
};

}  // namespace game
