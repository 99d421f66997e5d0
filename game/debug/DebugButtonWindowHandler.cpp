/*
 * Finds the window manager among its parents on waking and has it show the debug menu on a click;
 * without a manager, a click does nothing.
 */
#include "game/debug/DebugButtonWindowHandler.h"

#include "game/core/InGameEvents.h"
#include "game/ui/UIManager.h"

namespace game {

void DebugButtonWindowHandler::Awake() {
    InGameEvents::Subscribe(this);
    _uiManager = GetGameObject().GetComponentInParent<UIManager>();
}

void DebugButtonWindowHandler::OnDestroy() {
    InGameEvents::Dispose(this);
}

void DebugButtonWindowHandler::OnClickDebugMenuButton() {
    if (_uiManager) _uiManager->SetWindowVisible(WindowType::DebugMenu, true, 0.0f, 0.0f);
}

}  // namespace game
