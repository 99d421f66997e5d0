#pragma once
// The skin shop window: the chosen skin's live preview (the skin display, held still), the
// coin counter, a character and a guitar tab, and under the character tab its paged grid.
// Opening the window always rebuilds the character grid (the tab index is -1 while the
// window is hidden, and selecting a tab that is not the current one rebuilds it). The
// preview camera renders only while the window shows.

#include <vector>

#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEffects.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"
#include "game/ui/IWindowLifecycle.h"
#include "game/ui/StoredCoinArea.h"
#include "game/ui/skins/SkinDisplay.h"

namespace game {

class UIManager;

class SkinShopWindowHandler final : public engine::Component,
                                    public IWindowLifecycle,
                                    public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(SkinShopWindowHandler)
    static constexpr float TAB_RESIZE_SECONDS = 0.2f;
    static constexpr float SELECTED_TAB_HEIGHT = 110.0f;
    static constexpr float TAB_HEIGHT = 80.0f;

    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_storedCoinArea", _storedCoinArea);
        Field(v, "_skinDisplayRawImage", _skinDisplayRawImage);
        Field(v, "_charTabButton", _charTabButton);
        Field(v, "_guitarTabButton", _guitarTabButton);
        Field(v, "_charBackground", _charBackground);
        Field(v, "_guitarBackground", _guitarBackground);
    }
    void Awake() override;  // subscribes; finds the skin display by tag and the window manager above
    void OnDestroy() override;

    void WindowWillAppear() override;  // coins, preview texture, the chosen skin held still, camera on, tab 0
    void WindowDidAppear() override {}
    void WindowWillDisappear() override {}
    void WindowDidDisappear() override;                     // no tab; camera off
    void OnTriggerEvent(GameEventType eventType) override;  // SkinChanged on the character tab: the preview

    void OnClickTabButton(int tabIndex);
    void OnClickCharTabButton() { OnClickTabButton(0); }
    void OnClickGuitarTabButton() { OnClickTabButton(1); }
    void OnClickCloseButton();

    int CurrentTabIndex() const { return _currentTabIndex; }
    SkinDisplay* GetSkinDisplay() const { return _skinDisplay.Get(); }

private:
    void SetTab(engine::RectTransform* tab, bool selected);

    engine::Handle<StoredCoinArea> _storedCoinArea;
    engine::Handle<engine::RawImage> _skinDisplayRawImage;
    engine::Handle<engine::RectTransform> _charTabButton;
    engine::Handle<engine::RectTransform> _guitarTabButton;
    engine::Handle<engine::UiGradient> _charBackground;
    engine::Handle<engine::UiGradient> _guitarBackground;
    engine::Handle<SkinDisplay> _skinDisplay;
    int32_t _currentTabIndex = -1;
    engine::Handle<UIManager> _uiManager;
};

}  // namespace game
