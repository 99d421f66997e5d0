#pragma once
// The debug window's UI page: which HUD elements show. Each element shows only while the
// master switch and its own switch are on; with the master off the element switches keep
// their values but take no finger.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"
#include "game/save/DebugSettings.h"

namespace game {

class DebugUIView final : public engine::Component, public IEventSubscribable<DebugEventType> {
public:
    CHOPPER_COMPONENT(DebugUIView)
    void VisitFields(engine::FieldVisitor& v) override;

    static constexpr float SYNC_DELAY = 0.3f;  // after the first frame, when there is a working copy
    static constexpr int ELEMENT_COUNT = 12;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEvent(DebugEventType eventType) override;

    void SyncSettings();
    void OnAllUIToggleChanged();
    void OnElementToggleChanged(int element);  // in the order of the rows, from 0
    void OnClickResetButton();

    // The element handlers by name, for the toggles' authored calls.
    void OnSettingsToggleChanged() { OnElementToggleChanged(0); }
    void OnCoinToggleChanged() { OnElementToggleChanged(1); }
    void OnCurrentLevelToggleChanged() { OnElementToggleChanged(2); }
    void OnUpgradesToggleChanged() { OnElementToggleChanged(3); }
    void OnSkinShopToggleChanged() { OnElementToggleChanged(4); }
    void OnNavToggleChanged() { OnElementToggleChanged(5); }
    void OnOnboardingToggleChanged() { OnElementToggleChanged(6); }
    void OnStackPointToggleChanged() { OnElementToggleChanged(7); }
    void OnPraiseToggleChanged() { OnElementToggleChanged(8); }
    void OnCoinPickToggleChanged() { OnElementToggleChanged(9); }
    void OnFailUIToggleChanged() { OnElementToggleChanged(10); }
    void OnEndUIToggleChanged() { OnElementToggleChanged(11); }

    // The working copy's switch of each element row.
    static bool DebugSettings::*const ELEMENT_FIELDS[ELEMENT_COUNT];

private:
    void FindHudElements();

    engine::Handle<engine::Toggle> _allUIToggle;
    engine::Handle<engine::Toggle> _toggles[ELEMENT_COUNT];
    std::vector<engine::Handle<engine::GameObject>> _controlled[ELEMENT_COUNT];
};

}  // namespace game
