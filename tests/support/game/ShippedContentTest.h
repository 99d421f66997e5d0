#pragma once
// The engine fixture on the game's own content folder, for tests of the shipped
// templates, scenes and settings rather than of small fixtures. The settings catalog is
// loaded, as the app does before any scene.

#include <string>

#include "game/settings/GameSetting.h"
#include "support/EngineTest.h"

namespace testing_support {

inline std::string ShippedContentPath() {
    return std::string(CHOPPER_TEST_CONTENT_DIR) + "/../../content";
}

class ShippedContentTest : public EngineTest {
protected:
    void ConfigureEngine(engine::EngineOptions& options) override {
        options.contentPath = ShippedContentPath();
    }
    void SetUp() override {
        EngineTest::SetUp();
        game::GameSetting::LoadSettings();
    }
};

}  // namespace testing_support
