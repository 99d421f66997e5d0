#pragma once
// The launch scene's start-up task: applies the saved haptics switch, the frame rate and
// the language, then raises the curtain and loads the main scene.

#include "engine/core/Component.h"

namespace game {

class LaunchSceneHandler final : public engine::Component {
public:
    CHOPPER_COMPONENT(LaunchSceneHandler)

    static constexpr int TARGET_FRAME_RATE = 60;
    static constexpr const char* LANGUAGE = "English";

    // Runs once when the app starts, before the first scene: loads every settings record.
    static void InitBeforeSplashScreen();

    void Start() override;
    void ProcessLaunchTask();
};

}  // namespace game
