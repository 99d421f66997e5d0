/*
 * Makes the main scene's windows known to the engine: it enters the manager, the window classes
 * and their small parts in the type registry, then gives UiMethods a string name for the handlers
 * that content calls. RegisterWindowTypes is the one entry point and hands the end-of-level and
 * settings part to the file-local RegisterEndWindowTypes. Component types go into the registry
 * passed in, while method names and the reset hook go through calls that do not take it. In both
 * functions a class is entered as a component before its methods are named.
 */
#include "game/ui/WindowTypes.h"

#include "engine/core/ProcessHooks.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiCall.h"
#include "game/ui/AppVersionText.h"
#include "game/ui/AttachmentButton.h"
#include "game/ui/BuildPhaseWindow.h"
#include "game/ui/CoinMultiplierGauge.h"
#include "game/ui/FailedWindowHandler.h"
#include "game/ui/FixedScale.h"
#include "game/ui/FunctionalButton.h"
#include "game/ui/HTRoundedButton.h"
#include "game/ui/HTSquaredButton.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/MoveNavigationJoystick.h"
#include "game/ui/OnboardingArrow.h"
#include "game/ui/PlayingWindowHandler.h"
#include "game/ui/PopularityGauge.h"
#include "game/ui/ResultWindowHandler.h"
#include "game/ui/SafeAreaFitter.h"
#include "game/ui/SettingWindowHandler.h"
#include "game/ui/StoredCoinArea.h"
#include "game/ui/TemplateFailedWindowHandler.h"
#include "game/ui/TemplateResultWindowHandler.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

// The end-of-level windows, the settings popup and their small parts.
void RegisterEndWindowTypes(engine::TypeRegistry& registry) {
    // Entering a class here names none of its methods. CoinMultiplierGauge, FixedScale and
    // AppVersionText need no more than this line, while a handler that content calls needs its own
    // entry below as well.
    registry.RegisterComponent<ResultWindowHandler>();
    registry.RegisterComponent<CoinMultiplierGauge>();
    registry.RegisterComponent<FailedWindowHandler>();
    registry.RegisterComponent<TemplateResultWindowHandler>();
    registry.RegisterComponent<TemplateFailedWindowHandler>();
    registry.RegisterComponent<SettingWindowHandler>();
    registry.RegisterComponent<FixedScale>();
    registry.RegisterComponent<AppVersionText>();

    using engine::UiMethods;
    // The string is independent of the C++ name: a renamed method can keep its string, but a
    // changed string cuts off content that still uses the old one. Names are given per class, so
    // "OnClickRetryButton" can serve both FailedWindowHandler and TemplateFailedWindowHandler.
    UiMethods::Register<ResultWindowHandler>("OnClickNormalCoinButton",
                                             &ResultWindowHandler::OnClickNormalCoinButton);
    UiMethods::Register<FailedWindowHandler>("OnClickRetryButton", &FailedWindowHandler::OnClickRetryButton);
    UiMethods::Register<TemplateFailedWindowHandler>("OnClickRetryButton",
                                                     &TemplateFailedWindowHandler::OnClickRetryButton);
    UiMethods::Register<TemplateResultWindowHandler>("OnClickNextLevelButton",
                                                     &TemplateResultWindowHandler::OnClickNextLevelButton);
    UiMethods::Register<SettingWindowHandler>("OnClickCloseButton",
                                              &SettingWindowHandler::OnClickCloseButton);
    UiMethods::Register<SettingWindowHandler>("OnClickVibrationButton",
                                              &SettingWindowHandler::OnClickVibrationButton);
    UiMethods::Register<SettingWindowHandler>("OnClickSoundButton",
                                              &SettingWindowHandler::OnClickSoundButton);
    // Press and release are two entries, so content has to name both for the handler to hear of
    // the start and the end of a touch.
    UiMethods::Register<SettingWindowHandler>("OnPressedVersionText",
                                              &SettingWindowHandler::OnPressedVersionText);
    UiMethods::Register<SettingWindowHandler>("OnReleaseVersionText",
                                              &SettingWindowHandler::OnReleaseVersionText);
}

}  // namespace

void RegisterWindowTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<UIManager>();
    // The hook takes a static function, so no manager has to exist when the process resets.
    // UIManager keeps _debugWindowShown as a static, which outlasts the manager of any one scene.
    engine::AddProcessResetHook(&UIManager::Reset);
    registry.RegisterComponent<BuildPhaseWindow>();
    registry.RegisterComponent<AttachmentButton>();
    registry.RegisterComponent<PlayingWindowHandler>();
    registry.RegisterComponent<MoveNavigationJoystick>();
    registry.RegisterComponent<OnboardingArrow>();
    registry.RegisterComponent<PopularityGauge>();
    registry.RegisterComponent<FunctionalButton>();
    registry.RegisterComponent<HTRoundedButton>();
    registry.RegisterComponent<HTSquaredButton>();
    registry.RegisterComponent<StoredCoinArea>();
    registry.RegisterComponent<LocalizedText>();
    registry.RegisterComponent<SafeAreaFitter>();
    RegisterEndWindowTypes(registry);

    using engine::UiMethods;
    UiMethods::Register<BuildPhaseWindow>("OnClickStartButton", &BuildPhaseWindow::OnClickStartButton);
    UiMethods::Register<BuildPhaseWindow>("OnClickResetAttachmentsButton",
                                          &BuildPhaseWindow::OnClickResetAttachmentsButton);
    UiMethods::Register<BuildPhaseWindow>("OnClickSettingButton", &BuildPhaseWindow::OnClickSettingButton);
    UiMethods::Register<BuildPhaseWindow>("OnClickSkinShopButton", &BuildPhaseWindow::OnClickSkinShopButton);
    // Bound to pointer down, not to a click, so it runs as the finger lands and does not wait for
    // the release.
    UiMethods::Register<AttachmentButton>("OnPointerDown", &AttachmentButton::OnPointerDown);
    UiMethods::Register<PlayingWindowHandler>("OnClickReloadButton",
                                              &PlayingWindowHandler::OnClickReloadButton);
}

}  // namespace game
