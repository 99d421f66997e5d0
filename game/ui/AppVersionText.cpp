#include "game/ui/AppVersionText.h"

namespace game {

void AppVersionText::Awake() {
    if (_text) _text->SetText(engine::Application::Version());
}

}  // namespace game
