/*
 * Makes the debug components known to the engine and binds their handlers to names.
 * RegisterDebugTypes is the entry point: it registers the menu scenes' controllers, calls
 * RegisterDebugWindowTypes for the window and its pages, then binds the menu handlers. Two process
 * reset hooks are added on the way, for the classes that keep static state to be put back. A new
 * debug component or named handler needs its line here as well as its declaration.
 */
#include "game/debug/DebugTypes.h"

#include "engine/core/ProcessHooks.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/UiCall.h"
#include "game/debug/CubeGizmo.h"
#include "game/debug/DebugButtonWindowHandler.h"
#include "game/debug/DebugCameraView.h"
#include "game/debug/DebugColorPreviewButton.h"
#include "game/debug/DebugGeneralView.h"
#include "game/debug/DebugMenuController.h"
#include "game/debug/DebugObjectView.h"
#include "game/debug/DebugSelectLanguageMenu.h"
#include "game/debug/DebugUIView.h"
#include "game/debug/DebugWindowHandler.h"
#include "game/debug/LevelSelectMenuController.h"

namespace game {

namespace {

// The debug window, its button window, the four pages and their aids.
void RegisterDebugWindowTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<DebugWindowHandler>();
    registry.RegisterComponent<DebugButtonWindowHandler>();
    registry.RegisterComponent<DebugGeneralView>();
    registry.RegisterComponent<DebugObjectView>();
    registry.RegisterComponent<DebugUIView>();
    registry.RegisterComponent<DebugCameraView>();
    registry.RegisterComponent<DebugColorPreviewButton>();
    registry.RegisterComponent<CubeGizmo>();
    // The hook is a plain function pointer, so Reset has to be callable without a window object.
    engine::AddProcessResetHook(&DebugWindowHandler::Reset);

    using engine::UiMethods;
    using Window = DebugWindowHandler;
    // Each handler is registered under a string equal to its method name. The compiler checks the
    // method pointer but not the string, so renaming a method means changing the string by hand,
    // together with whatever refers to the handler by that name.
    UiMethods::Register<Window>("OnClickGeneralTabButton", &Window::OnClickGeneralTabButton);
    UiMethods::Register<Window>("OnClickObjectTabButton", &Window::OnClickObjectTabButton);
    UiMethods::Register<Window>("OnClickUITabButton", &Window::OnClickUITabButton);
    UiMethods::Register<Window>("OnClickCameraTabButton", &Window::OnClickCameraTabButton);
    UiMethods::Register<Window>("OnClickCloseButton", &Window::OnClickCloseButton);
    UiMethods::Register<Window>("OnClickReloadButton", &Window::OnClickReloadButton);
    // The button window is a class of its own, so its handler is registered for that class and not
    // through the Window alias.
    UiMethods::Register<DebugButtonWindowHandler>("OnClickDebugMenuButton",
                                                  &DebugButtonWindowHandler::OnClickDebugMenuButton);

    using General = DebugGeneralView;
    // These handlers take no argument. The page's helpers, such as SyncSettings,
    // RefreshPresetDropdownOptions and ShowPresetOperationMessage, are left out because they are
    // called from code and not bound by name.
    UiMethods::Register<General>("OnClickCreatePresetButton", &General::OnClickCreatePresetButton);
    UiMethods::Register<General>("OnClickOverwritePresetButton", &General::OnClickOverwritePresetButton);
    UiMethods::Register<General>("OnClickDeletePresetButton", &General::OnClickDeletePresetButton);
    // The dropdown handlers receive the dropdown that changed, so the argument type is given as a
    // second template argument. It has to match the parameter of the method, here
    // engine::Dropdown&.
    UiMethods::Register<General, engine::Dropdown>("OnPresetDropdownValueChanged",
                                                   &General::OnPresetDropdownValueChanged);
    UiMethods::Register<General, engine::Dropdown>("OnLangDropdownValueChanged",
                                                   &General::OnLangDropdownValueChanged);
    UiMethods::Register<General>("OnClickUnlockAllSkinButton", &General::OnClickUnlockAllSkinButton);
    UiMethods::Register<General>("OnClickResetAllDataButton", &General::OnClickResetAllDataButton);
    UiMethods::Register<General>("OnCoinValueEndEdit", &General::OnCoinValueEndEdit);
    // The method has an empty body, so a button bound to this name does nothing when pressed.
    UiMethods::Register<General>("OnClickCohortMenuButton", &General::OnClickCohortMenuButton);

    using Object = DebugObjectView;
    // The toggle handlers of this page take no value: they read the new state from the page's own
    // toggle handle. A toggle bound to one of these names therefore has to be the same one that
    // the page's field refers to, or the handler would read another toggle's state.
    UiMethods::Register<Object>("OnEnableFogToggleChanged", &Object::OnEnableFogToggleChanged);
    UiMethods::Register<Object>("OnShowEnvToggleChanged", &Object::OnShowEnvToggleChanged);
    UiMethods::Register<Object>("OnClickResetEnvButton", &Object::OnClickResetEnvButton);
    UiMethods::Register<Object>("OnClickFogColorButton", &Object::OnClickFogColorButton);
    UiMethods::Register<Object>("OnClickResetFogColorButton", &Object::OnClickResetFogColorButton);
    // Closing the picker also removes its colour listener, so the picker should be closed through
    // this handler and not merely hidden.
    UiMethods::Register<Object>("OnClickClosePickerButton", &Object::OnClickClosePickerButton);

    using Ui = DebugUIView;
    // The master toggle's handler runs the row logic for every element, while the names below it
    // stand for one row each.
    UiMethods::Register<Ui>("OnAllUIToggleChanged", &Ui::OnAllUIToggleChanged);
    UiMethods::Register<Ui>("OnClickResetButton", &Ui::OnClickResetButton);
    UiMethods::Register<Ui>("OnSettingsToggleChanged", &Ui::OnSettingsToggleChanged);
    UiMethods::Register<Ui>("OnCoinToggleChanged", &Ui::OnCoinToggleChanged);
    UiMethods::Register<Ui>("OnCurrentLevelToggleChanged", &Ui::OnCurrentLevelToggleChanged);
    UiMethods::Register<Ui>("OnUpgradesToggleChanged", &Ui::OnUpgradesToggleChanged);
    UiMethods::Register<Ui>("OnSkinShopToggleChanged", &Ui::OnSkinShopToggleChanged);
    UiMethods::Register<Ui>("OnNavToggleChanged", &Ui::OnNavToggleChanged);
    UiMethods::Register<Ui>("OnOnboardingToggleChanged", &Ui::OnOnboardingToggleChanged);
    UiMethods::Register<Ui>("OnStackPointToggleChanged", &Ui::OnStackPointToggleChanged);
    UiMethods::Register<Ui>("OnPraiseToggleChanged", &Ui::OnPraiseToggleChanged);
    UiMethods::Register<Ui>("OnCoinPickToggleChanged", &Ui::OnCoinPickToggleChanged);
    UiMethods::Register<Ui>("OnFailUIToggleChanged", &Ui::OnFailUIToggleChanged);
    UiMethods::Register<Ui>("OnEndUIToggleChanged", &Ui::OnEndUIToggleChanged);

    using Camera = DebugCameraView;
    // Unlike the dropdown handlers above, the slider and toggle handlers of the camera page are
    // registered without an argument type, so they are called with no reference to the control
    // that changed.
    UiMethods::Register<Camera>("OnEnableShakeToggleChanged", &Camera::OnEnableShakeToggleChanged);
    UiMethods::Register<Camera>("OnPlayingCamRotXSliderChanged", &Camera::OnPlayingCamRotXSliderChanged);
    UiMethods::Register<Camera>("OnPlayingCamRotYSliderChanged", &Camera::OnPlayingCamRotYSliderChanged);
    UiMethods::Register<Camera>("OnPlayingCamDampingXSliderChanged",
                                &Camera::OnPlayingCamDampingXSliderChanged);
    UiMethods::Register<Camera>("OnPlayingCamDampingYSliderChanged",
                                &Camera::OnPlayingCamDampingYSliderChanged);
    UiMethods::Register<Camera>("OnPlayingCamDampingZSliderChanged",
                                &Camera::OnPlayingCamDampingZSliderChanged);
    UiMethods::Register<Camera>("OnPlayingCamFOVSliderChanged", &Camera::OnPlayingCamFOVSliderChanged);
    // Shake, rotation, damping and field of view are reset separately, each through its own button
    // handler.
    UiMethods::Register<Camera>("OnClickResetShakeButton", &Camera::OnClickResetShakeButton);
    UiMethods::Register<Camera>("OnClickResetRotButton", &Camera::OnClickResetRotButton);
    UiMethods::Register<Camera>("OnClickResetDampButton", &Camera::OnClickResetDampButton);
    UiMethods::Register<Camera>("OnClickResetFOVButton", &Camera::OnClickResetFOVButton);
}

}  // namespace

void RegisterDebugTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<DebugMenuController>();
    // The advert switches are static and would otherwise keep their values over a process reset.
    engine::AddProcessResetHook(&DebugMenuController::Reset);
    registry.RegisterComponent<DebugSelectLanguageMenu>();
    registry.RegisterComponent<LevelSelectMenuController>();
    RegisterDebugWindowTypes(registry);

    using engine::UiMethods;
    using Menu = DebugMenuController;
    // The four toggle handlers copy a toggle into its switch; the click handlers after them change
    // scene or edit the save record.
    UiMethods::Register<Menu>("OnInterstitialToggleChanged", &Menu::OnInterstitialToggleChanged);
    UiMethods::Register<Menu>("OnRewardedToggleChanged", &Menu::OnRewardedToggleChanged);
    UiMethods::Register<Menu>("OnBannerToggleChanged", &Menu::OnBannerToggleChanged);
    UiMethods::Register<Menu>("OnAnalyticsEventToggleChanged", &Menu::OnAnalyticsEventToggleChanged);
    UiMethods::Register<Menu>("OnClickSelectLevelButton", &Menu::OnClickSelectLevelButton);
    UiMethods::Register<Menu>("OnClickSelectLangButton", &Menu::OnClickSelectLangButton);
    UiMethods::Register<Menu>("OnClickDeleteAllDataButton", &Menu::OnClickDeleteAllDataButton);
    UiMethods::Register<Menu>("OnClickMaxCoinButton", &Menu::OnClickMaxCoinButton);
    UiMethods::Register<Menu>("OnClickUnlockAllSkinsButton", &Menu::OnClickUnlockAllSkinsButton);
    UiMethods::Register<Menu>("OnClickCloseButton", &Menu::OnClickCloseButton);
    // Only the back button is bound by name. OnClickLevelButton needs a language, so Start
    // attaches it in code to each button it creates.
    UiMethods::Register<DebugSelectLanguageMenu>("OnClickBackButton",
                                                 &DebugSelectLanguageMenu::OnClickBackButton);
    UiMethods::Register<LevelSelectMenuController>("OnClickBackButton",
                                                   &LevelSelectMenuController::OnClickBackButton);
}

}  // namespace game
