/*
 * Shows or hides HUD elements by rows, each row joining a toggle, a flag in the debug settings and
 * a list of controlled objects. The rows are held in parallel arrays, so one index must mean the
 * same element in all of them. Awake fills rows that have no objects by searching under the UI
 * root; a delayed sync then sets the toggles from the working copy. A row's objects are visible
 * only while both its own toggle and the master toggle are on.
 */
#include "game/debug/DebugUIView.h"

#include "game/core/ComponentExtensions.h"
#include "game/core/InGameEvents.h"
#include "game/core/Logger.h"
#include "game/debug/DebugWindowHandler.h"
#include "game/ui/UIManager.h"

namespace game {

// The order must match TOGGLES, PATHS and the _controlled indices: 5, for example, is
// ShowNavigation, _navToggle, _controlled[5] and the SteeringHint path.
bool DebugSettings::*const DebugUIView::ELEMENT_FIELDS[ELEMENT_COUNT] = {
    &DebugSettings::ShowSettingsButton, &DebugSettings::ShowCoin,       &DebugSettings::ShowCurrentLevel,
    &DebugSettings::ShowUpgrades,       &DebugSettings::ShowSkinShop,   &DebugSettings::ShowNavigation,
    &DebugSettings::ShowOnboarding,     &DebugSettings::ShowStackPoint, &DebugSettings::ShowPraise,
    &DebugSettings::ShowCoinPick,       &DebugSettings::ShowFailUI,     &DebugSettings::ShowEndUI};

namespace {

// A row controls one object or a list of them; both are read into one list.
void SingleField(engine::FieldVisitor& v, const char* name,
                 std::vector<engine::Handle<engine::GameObject>>& into) {
    // Makes room for the handle that is read by reference; a list already filled keeps its size.
    if (into.empty()) into.resize(1);
    Field(v, name, into[0]);
}

}  // namespace

void DebugUIView::VisitFields(engine::FieldVisitor& v) {
    static constexpr const char* TOGGLES[ELEMENT_COUNT] = {
        "_settingsToggle", "_coinToggle",     "_currentLevelToggle", "_upgradesToggle",
        "_skinShopToggle", "_navToggle",      "_onboardingToggle",   "_stackPointToggle",
        "_praiseToggle",   "_coinPickToggle", "_failUIToggle",       "_endUIToggle"};
    Field(v, "_allUIToggle", _allUIToggle);
    for (int i = 0; i < ELEMENT_COUNT; ++i)
        Field(v, TOGGLES[i], _toggles[i]);
    // Rows 7, 8 and 9 have no field here and no path below, so their toggles only store a flag.
    SingleField(v, "_settingsButton", _controlled[0]);
    Field(v, "_coinViews", _controlled[1]);
    SingleField(v, "_currentLevelText", _controlled[2]);
    Field(v, "_upgradeButtons", _controlled[3]);
    SingleField(v, "_skinShopButton", _controlled[4]);
    SingleField(v, "_controlNavUI", _controlled[5]);
    Field(v, "_onboardingTexts", _controlled[6]);
    SingleField(v, "_failWindow", _controlled[10]);
    SingleField(v, "_endWindow", _controlled[11]);
}

// Where the rows' HUD elements sit under the UI root when the page names none (a window
// template cannot name its sibling windows' objects).
void DebugUIView::FindHudElements() {
    static const std::vector<std::string> PATHS[ELEMENT_COUNT] = {
        {"BuildPhaseWindow/SafeArea/SettingButton"},
        {"BuildPhaseWindow/SafeArea/Coins", "PlayingWindow/SafeArea/Coins"},
        {"BuildPhaseWindow/SafeArea/LevelCaption", "PlayingWindow/SafeArea/LevelCaption"},
        {},
        {"BuildPhaseWindow/SafeArea/SkinShopButton"},
        {"PlayingWindow/SafeArea/SteeringHint"},
        {"BuildPhaseWindow/SafeArea/DragHint", "BuildPhaseWindow/SafeArea/NavFinger"},
        {},
        {},
        {},
        {"FailedWindow"},
        {"ResultWindow"}};
    UIManager* manager = GetGameObject().GetComponentInParent<UIManager>();
    if (manager == nullptr) return;
    // The end windows are built when first needed: the rows that hide them need them now.
    for (const WindowType window : {WindowType::Failed, WindowType::Result})
        manager->BuildWindow(window);
    const engine::Transform& root = manager->GetGameObject().GetTransform();
    for (int i = 0; i < ELEMENT_COUNT; ++i) {
        // SingleField leaves an empty handle behind when its field is unset; unless it is dropped,
        // the row would count as filled and its paths would not be searched.
        std::erase_if(_controlled[i], [](const auto& object) { return !object; });
        if (!_controlled[i].empty()) continue;
        for (const std::string& path : PATHS[i])
            if (engine::Transform* found = root.Find(path))
                _controlled[i].emplace_back(&found->GetGameObject());
    }
}

void DebugUIView::Awake() {
    InGameEvents::Subscribe(this);
    FindHudElements();
}

void DebugUIView::Start() {
    ComponentExtensions::ExecWithDelay(*this, SYNC_DELAY, [this] {
        if (DebugWindowHandler::HasEditingSettings()) SyncSettings();
    });
}

void DebugUIView::OnDestroy() {
    InGameEvents::Dispose(this);
}

void DebugUIView::OnTriggerEvent(DebugEventType eventType) {
    if (eventType == DebugEventType::NeedsDefaultValues) {
        DebugSettings& settings = DebugWindowHandler::EditingSettings();
        settings.ShowAllUI = true;
        for (bool DebugSettings::*field : ELEMENT_FIELDS)
            settings.*field = true;
    } else if (eventType == DebugEventType::NeedsSyncSettings) {
        SyncSettings();
    }
}

void DebugUIView::SyncSettings() {
    Logger::Info("DEBUG UI VIEW --> Sync Settings");
    const DebugSettings& settings = DebugWindowHandler::EditingSettings();
    for (int i = 0; i < ELEMENT_COUNT; ++i)
        if (engine::Toggle* toggle = _toggles[i].Get()) toggle->SetIsOn(settings.*ELEMENT_FIELDS[i]);
    // The master comes last because OnAllUIToggleChanged copies every row's toggle into the
    // working copy, so the rows must already show the stored values.
    if (_allUIToggle) _allUIToggle->SetIsOn(DebugWindowHandler::EditingSettings().ShowAllUI);
}

void DebugUIView::OnElementToggleChanged(int element) {
    engine::Toggle* toggle = _toggles[element].Get();
    if (toggle == nullptr) return;
    // A missing master toggle counts as off, which hides the row's objects.
    const bool master = _allUIToggle && _allUIToggle->IsOn();
    // The row's own state is stored, not the combined one. With the master off and the coin toggle
    // on, ShowCoin stays true while the coins are hidden, and they return when the master is
    // switched on.
    DebugWindowHandler::EditingSettings().*ELEMENT_FIELDS[element] = toggle->IsOn();
    for (const auto& object : _controlled[element])
        if (object) object->SetActive(master && toggle->IsOn());
    // A row cannot be changed while the master is off.
    toggle->SetInteractable(master);
}

void DebugUIView::OnAllUIToggleChanged() {
    if (!_allUIToggle) return;
    DebugWindowHandler::EditingSettings().ShowAllUI = _allUIToggle->IsOn();
    // Each row is run again because its visibility and its toggle's interactability depend on the
    // master.
    for (int i = 0; i < ELEMENT_COUNT; ++i)
        OnElementToggleChanged(i);
}

void DebugUIView::OnClickResetButton() {
    // Rows before the master, in the same order as SyncSettings.
    for (const auto& toggle : _toggles)
        if (toggle) toggle->SetIsOn(true);
    if (_allUIToggle) _allUIToggle->SetIsOn(true);
}

}  // namespace game
