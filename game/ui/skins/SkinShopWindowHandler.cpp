/*
 * Runs the shop window around one piece of state, the current tab index, which decides whether a
 * click and a skin change have any effect. Opening borrows the shared stage's texture, poses the
 * saved character skin and then selects the first tab. A tab's content is reached through the
 * ISkinShopTab on the tab button's own object, so this class needs no knowledge of either grid.
 */
#include "game/ui/skins/SkinShopWindowHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTweens.h"
#include "game/core/InGameEvents.h"
#include "game/core/TagName.h"
#include "game/save/SaveDataManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/skins/ISkinShopTab.h"

namespace game {

void SkinShopWindowHandler::Awake() {
    InGameEvents::Subscribe(this);
    if (const engine::GameObject* display = engine::GameObject::FindWithTag(TagName::SKIN_DISPLAY))
        _skinDisplay.Reset(display->GetComponent<SkinDisplay>());
    _uiManager.Reset(GetGameObject().GetComponentInParent<UIManager>());
}

void SkinShopWindowHandler::OnDestroy() {
    InGameEvents::Dispose(this);
}

void SkinShopWindowHandler::WindowWillAppear() {
    if (_storedCoinArea) _storedCoinArea->Refresh();
    if (_skinDisplay) {
        if (_skinDisplayRawImage) _skinDisplayRawImage->SetTexture(_skinDisplay->RenderTexture());
        _skinDisplay->SetSkinModel(SkinType::Character,
                                   SaveDataManager::Instance()->Data().CurrentCharSkinIndex(), false);
        _skinDisplay->SetRender(true);
    }
    OnClickTabButton(0);
}

void SkinShopWindowHandler::WindowDidDisappear() {
    // Were 0 left here, the OnClickTabButton(0) of the next opening would return at its same-tab
    // check and the content would not be shown afresh.
    _currentTabIndex = -1;
    if (_skinDisplay) _skinDisplay->SetRender(false);
}

void SkinShopWindowHandler::OnTriggerEvent(GameEventType eventType) {
    // The enum's number is compared with a tab index, so this works only while SkinType::Character
    // equals the character tab's index, 0.
    if (eventType != GameEventType::SkinChanged || _currentTabIndex != static_cast<int>(SkinType::Character))
        return;
    if (_skinDisplay)
        _skinDisplay->SetSkinModel(SkinType::Character,
                                   SaveDataManager::Instance()->Data().CurrentCharSkinIndex(), false);
}

void SkinShopWindowHandler::SetTab(engine::RectTransform* tab, bool selected) {
    if (tab == nullptr) return;
    engine::UiTweens::Size(*tab, engine::RectAxis::Vertical, selected ? SELECTED_TAB_HEIGHT : TAB_HEIGHT,
                           TAB_RESIZE_SECONDS);
    // The selected tab's button is locked until another tab is chosen.
    if (engine::Button* button = tab->GetGameObject().GetComponent<engine::Button>())
        button->SetInteractable(!selected);
}

void SkinShopWindowHandler::OnClickTabButton(int tabIndex) {
    if (tabIndex == _currentTabIndex) return;
    SetTab(_charTabButton.Get(), tabIndex == 0);
    SetTab(_guitarTabButton.Get(), tabIndex == 1);
    if (_charBackground) _charBackground->SetEnabled(tabIndex == 0);
    if (_guitarBackground) _guitarBackground->SetEnabled(tabIndex == 1);
    _currentTabIndex = tabIndex;
    // An index other than 0 or 1, say 2, leaves both tabs unselected and both backgrounds off; it
    // is stored as current, but no content is shown.
    engine::RectTransform* tab = tabIndex == 0   ? _charTabButton.Get()
                                 : tabIndex == 1 ? _guitarTabButton.Get()
                                                 : nullptr;
    if (tab == nullptr) return;
    if (ISkinShopTab* content = tab->GetGameObject().GetComponent<ISkinShopTab>()) content->Show();
}

void SkinShopWindowHandler::OnClickCloseButton() {
    if (_uiManager) _uiManager->SetWindowVisible(WindowType::SkinShop, false, 0.0f, 0.0f);
}

}  // namespace game
