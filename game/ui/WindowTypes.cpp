#include "game/ui/WindowTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiCall.h"
#include "game/ui/AttachmentButton.h"
#include "game/ui/BuildPhaseWindow.h"
#include "game/ui/FunctionalButton.h"
#include "game/ui/HTRoundedButton.h"
#include "game/ui/HTSquaredButton.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/MoveNavigationJoystick.h"
#include "game/ui/OnboardingArrow.h"
#include "game/ui/PlayingWindowHandler.h"
#include "game/ui/PopularityGauge.h"
#include "game/ui/SafeAreaFitter.h"
#include "game/ui/StoredCoinArea.h"
#include "game/ui/UIManager.h"

namespace game {

void RegisterWindowTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<UIManager>();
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

    using engine::UiMethods;
    UiMethods::Register<BuildPhaseWindow>("OnClickStartButton", &BuildPhaseWindow::OnClickStartButton);
    UiMethods::Register<BuildPhaseWindow>("OnClickResetAttachmentsButton",
                                          &BuildPhaseWindow::OnClickResetAttachmentsButton);
    UiMethods::Register<BuildPhaseWindow>("OnClickSettingButton", &BuildPhaseWindow::OnClickSettingButton);
    UiMethods::Register<BuildPhaseWindow>("OnClickSkinShopButton", &BuildPhaseWindow::OnClickSkinShopButton);
    UiMethods::Register<AttachmentButton>("OnPointerDown", &AttachmentButton::OnPointerDown);
    UiMethods::Register<PlayingWindowHandler>("OnClickReloadButton",
                                              &PlayingWindowHandler::OnClickReloadButton);
}

}  // namespace game
