#include "game/debug/DebugMenuController.h"

namespace game {

namespace {
bool g_sendAnalyticsEvent = false;
}

bool DebugMenuController::SendAnalyticsEvent() {
    return g_sendAnalyticsEvent;
}

void DebugMenuController::SetSendAnalyticsEvent(bool send) {
    g_sendAnalyticsEvent = send;
}

void DebugMenuController::Reset() {
    g_sendAnalyticsEvent = false;
}

}  // namespace game
