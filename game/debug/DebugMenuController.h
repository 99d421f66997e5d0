#pragma once
// The debug menu's switches that outlive its scene. SendAnalyticsEvent lets a development
// build send analytics reports (release builds always send); the --send-analytics option
// turns it on.

namespace game {

class DebugMenuController {
public:
    static bool SendAnalyticsEvent();
    static void SetSendAnalyticsEvent(bool send);
    static void Reset();  // process reset only
};

}  // namespace game
