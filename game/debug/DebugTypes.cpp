#include "game/debug/DebugTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiCall.h"
#include "game/debug/DebugMenuController.h"
#include "game/debug/DebugSelectLanguageMenu.h"
#include "game/debug/LevelSelectMenuController.h"

namespace game {

void RegisterDebugTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<DebugMenuController>();
    registry.RegisterComponent<DebugSelectLanguageMenu>();
    registry.RegisterComponent<LevelSelectMenuController>();

    using engine::UiMethods;
    using Menu = DebugMenuController;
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
    UiMethods::Register<DebugSelectLanguageMenu>("OnClickBackButton",
                                                 &DebugSelectLanguageMenu::OnClickBackButton);
    UiMethods::Register<LevelSelectMenuController>("OnClickBackButton",
                                                   &LevelSelectMenuController::OnClickBackButton);
}

}  // namespace game
