// SDL opened at its first use, not at the start of the process.
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "engine/platform/SdlLibrary.h"

namespace {

// The game sets its hints before SDL starts; they must reach SDL although setting them
// does not open it.
TEST(SdlLibraryTest, AHintSetBeforeTheLibraryOpensReachesItWhenTheFirstCallOpensIt) {
    ASSERT_FALSE(engine::IsSdlLoaded());
    SDL_SetHint("CHOPPER_TEST_HINT", "kept");
    EXPECT_FALSE(engine::IsSdlLoaded());
    EXPECT_EQ(dlopen(engine::SdlLibraryName(), RTLD_NOW | RTLD_NOLOAD), nullptr);

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    EXPECT_TRUE(engine::IsSdlLoaded());
    void* library = dlopen(engine::SdlLibraryName(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    const auto getHint = reinterpret_cast<const char* (*)(const char*)>(dlsym(library, "SDL_GetHint"));
    ASSERT_NE(getHint, nullptr);
    EXPECT_STREQ(getHint("CHOPPER_TEST_HINT"), "kept");

    SDL_SetHint("CHOPPER_TEST_HINT", "changed");  // once open, straight through
    EXPECT_STREQ(getHint("CHOPPER_TEST_HINT"), "changed");
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    dlclose(library);
}

}  // namespace
