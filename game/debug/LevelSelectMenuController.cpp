/*
 * Leads back from the level list to the debug menu scene; choosing a level has no effect, whatever
 * the arguments.
 */
#include "game/debug/LevelSelectMenuController.h"

#include "engine/core/SceneManager.h"
#include "game/core/SceneName.h"

namespace game {

void LevelSelectMenuController::OnClickLevelButton(const std::string& levelName, int index) {
    (void)levelName;
    (void)index;
}

void LevelSelectMenuController::OnClickBackButton() {
    engine::SceneManager::LoadScene(SceneName::DEBUG_MENU);
}

}  // namespace game
