/*
 * Readies the app in two stages: the settings records load before any scene exists, then Start
 * applies the app-wide options and moves on to the main scene. Start relies on the SaveDataManager
 * and LoadingWindow instances being there already.
 */
#include "game/flow/LaunchSceneHandler.h"

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Haptics.h"
#include "engine/services/Localization.h"
#include "engine/services/Platform.h"
#include "game/core/LoadingWindow.h"
#include "game/core/SceneName.h"
#include "game/save/SaveDataManager.h"
#include "game/settings/GameSetting.h"

namespace game {

void LaunchSceneHandler::InitBeforeSplashScreen() {
    GameSetting::LoadSettings();
}

void LaunchSceneHandler::Start() {
    engine::Haptics::SetEnabled(SaveDataManager::Instance()->Data().HapticEnabled());
    if (engine::Platform::Current() == engine::RuntimePlatform::IPhonePlayer) engine::Haptics::Vibrate();
    engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    engine::Localization::SetCurrentLanguage(LANGUAGE);
    ProcessLaunchTask();
}

void LaunchSceneHandler::ProcessLaunchTask() {
    // With a fade of zero there is nothing to wait for, so the load follows directly instead of in
    // a callback as in GameManager::ReloadMainScene.
    LoadingWindow::Instance()->Show(0.0f);
    engine::SceneManager::LoadScene(SceneName::MAIN);
}

}  // namespace game
