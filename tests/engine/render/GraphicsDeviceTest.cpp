// The window's GL context describes the graphics device to the system information.
#include <gtest/gtest.h>

#include "engine/services/SystemInfo.h"
#include "support/EngineTest.h"

namespace {

class GraphicsDeviceTest : public testing_support::EngineTest {
protected:
    // Rendering has to be asked for before the engine starts, because the device is described by
    // the window's GL context. The test reads no pixels, so 32 by 32 is size enough.
    void ConfigureEngine(engine::EngineOptions& options) override {
        options.render = true;
        options.windowWidth = 32;
        options.windowHeight = 32;
    }
};

TEST_F(GraphicsDeviceTest, AGlContextNamesTheDeviceAndItsShaderLevel) {
    EXPECT_NE(engine::SystemInfo::GraphicsDeviceName(), "Null Device");
    EXPECT_GE(engine::SystemInfo::GraphicsShaderLevel(), 40) << "a GL 3.3 core context at least";
    EXPECT_FALSE(engine::SystemInfo::GraphicsMultiThreaded());
}

}  // namespace
