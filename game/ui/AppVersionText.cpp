/*
 * Copies the application's version string into the text once, at Awake.
 */
#include "game/ui/AppVersionText.h"

#include "engine/core/Application.h"

namespace game {

void AppVersionText::Awake() {
    if (_text) _text->SetText(engine::Application::Version());
}

}  // namespace game
