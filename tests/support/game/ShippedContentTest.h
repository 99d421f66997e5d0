#pragma once
// The engine fixture on the game's own content folder, for tests of the shipped
// templates, scenes and settings rather than of small fixtures. The settings catalog is
// loaded, as the app does before any scene.

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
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

    // An object of the loaded scenes by its path from a root object ("UI/DebugWindow/...").
    static engine::GameObject& FindInScene(const std::string& path) {
        const size_t slash = path.find('/');
        engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
        engine::Transform* found =
            root == nullptr
                ? nullptr
                : (slash == std::string::npos ? &root->GetTransform()
                                              : root->GetTransform().Find(path.substr(slash + 1)));
        if (found == nullptr) throw std::runtime_error("no object " + path);
        return found->GetGameObject();
    }
};

}  // namespace testing_support
