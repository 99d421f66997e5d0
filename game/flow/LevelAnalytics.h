#pragma once
// The level's start and end reports to analytics. Release builds always send them; a
// development build only while the debug menu's switch (or --send-analytics) allows it.
// The switch is kept here so the level flow does not build on the debug folder.

namespace game {

class LevelAnalytics {
public:
    static bool SendInDevelopmentBuild();
    static void SetSendInDevelopmentBuild(bool send);

    static void SendGameStarted();
    static void SendGameFinished(bool levelComplete);
};

}  // namespace game
