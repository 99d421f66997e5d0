/*
 * Builds the language list by cloning one template button per language into the grid; a press sets
 * the language and reloads the main scene.
 */
#include "game/debug/DebugSelectLanguageMenu.h"

#include "engine/core/SceneManager.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/SceneName.h"
#include "game/flow/GameManager.h"

namespace game {

void DebugSelectLanguageMenu::Start() {
    // Without the template or the grid the list stays empty.
    if (!_languageButton || !_grid) return;
    engine::Transform* grid = &_grid->GetGameObject().GetTransform();
    for (const std::string& language : engine::Localization::Languages()) {
        engine::GameObject* button = engine::Instantiate(*_languageButton, grid);
        // The clone is switched on explicitly, so the template itself may stay hidden.
        button->SetActive(true);
        if (button->GetTransform().ChildCount() > 0) {
            auto* label = button->GetTransform().GetChild(0)->GetGameObject().GetComponent<engine::Text>();
            if (label != nullptr) label->SetText(language);
        }
        if (auto* press = button->GetComponent<engine::Button>()) {
            // The language is captured by copy, as the listener outlives the loop's reference.
            press->OnClick().AddListener([this, language] { OnClickLevelButton(language); });
        }
    }
}

void DebugSelectLanguageMenu::OnClickLevelButton(const std::string& langName) {
    engine::Localization::SetCurrentLanguage(langName);
    GameManager::ReloadMainScene();
}

void DebugSelectLanguageMenu::OnClickBackButton() {
    engine::SceneManager::LoadScene(SceneName::DEBUG_MENU);
}

}  // namespace game
