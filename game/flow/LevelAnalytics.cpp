/*
 * Builds the two level events and drops them where the build may not send. Both take the level
 * number from the clears counted so far, so a finished level must be reported before its clear is
 * counted.
 */
#include "game/flow/LevelAnalytics.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>

#include "engine/core/Application.h"
#include "engine/services/Analytics.h"
#include "game/save/SaveDataManager.h"

namespace game {

namespace {

bool g_sendInDevelopmentBuild = false;

bool Allowed() {
    return !engine::Application::IsDevelopmentBuild() || g_sendInDevelopmentBuild;
}

// One more than the clear count, so a new player is on level "1". The sum is done in 64 bits so
// that a full 32-bit count cannot overflow.
std::string LevelNumber() {
    return fmt::format("{0}", int64_t{SaveDataManager::Instance()->Data().ClearCount()} + 1);
}

}  // namespace

bool LevelAnalytics::SendInDevelopmentBuild() {
    return g_sendInDevelopmentBuild;
}

void LevelAnalytics::SetSendInDevelopmentBuild(bool send) {
    g_sendInDevelopmentBuild = send;
}

void LevelAnalytics::SendGameStarted() {
    if (Allowed()) engine::Analytics::Send({"GameStarted", {{"level", LevelNumber()}}});
}

void LevelAnalytics::SendGameFinished(bool levelComplete) {
    if (!Allowed()) return;
    engine::Analytics::Send(
        {"GameFinished", {{"levelComplete", levelComplete}, {"score", 0.0f}, {"level", LevelNumber()}}});
}

}  // namespace game
