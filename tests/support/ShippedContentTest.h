#pragma once
// The engine fixture on the game's own content folder, for tests of the shipped
// templates, scenes and settings rather than of small fixtures.

#include <string>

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
};

}  // namespace testing_support
