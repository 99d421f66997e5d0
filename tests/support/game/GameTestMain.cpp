// The main of the game's test programs: every test's engine knows the game's types too.
#include <gtest/gtest.h>

#include "game/GameTypes.h"
#include "support/EngineTest.h"

int main(int argc, char** argv) {
    testing_support::AddTypeRegistration(&game::RegisterGameTypes);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
