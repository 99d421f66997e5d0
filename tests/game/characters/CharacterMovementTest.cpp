// Steering: a drag pushes the character with a force along the drag, in proportion to its
// length, and only while steering is allowed.
#include <gmock/gmock.h>

#include "game/core/InGameEvents.h"
#include "game/flow/GameManager.h"
#include "game/input/InputManager.h"
#include "game/settings/GameSetting.h"
#include "support/game/CombatantFixture.h"

namespace {

using namespace engine;
using combatant_test::CombatantTest;
using game::GameEventType;
using game::InGameEvents;

constexpr float FRAME = 0.02f;  // one physics step per frame
constexpr Vector2 PRESS{270.0f, 500.0f};

class CharacterMovementTest : public CombatantTest {
protected:
    // Holds a drag by `offset` pixels from the press for `frames` frames, from rest, and
    // returns the speed the character picked up.
    Vector3 Drag(const Vector2& offset, int frames) {
        PlayerBody().SetVelocity(VECTOR3_ZERO);
        Input().QueueMouseButton(0, true, PRESS);
        StepFrames(1, FRAME);
        Input().QueueMouseMove(PRESS + offset);
        StepFrames(1, FRAME);  // the input manager reads the move in Update
        PlayerBody().SetVelocity(VECTOR3_ZERO);
        StepFrames(frames, FRAME);
        const Vector3 velocity = PlayerBody().Velocity();
        Input().QueueMouseButton(0, false, PRESS + offset);
        StepFrames(1, FRAME);
        return velocity;
    }
    // Into a fight: the level has started and the 0.7 s after the phase start are over.
    void Fight() {
        LoadArena();
        game::GameManager::SetLevelStarted(true);
        InGameEvents::Trigger(GameEventType::PhaseStarted);
        StepSeconds(0.75f, FRAME);
    }
    float MaxDrag() { return game::InputManager::Instance()->DragMaxDistance(); }
};

TEST_F(CharacterMovementTest, AFullDragPushesWithTheFullThrustAlongTheDragOnly) {
    Fight();
    const float thrust = game::GameSetting::Character()->MaxMoveThrust();
    const float mass = PlayerBody().Mass();
    const int frames = 10;
    const Vector3 right = Drag({MaxDrag(), 0.0f}, frames);
    EXPECT_NEAR(right.x, thrust / mass * FRAME * frames, 0.1f * thrust / mass * FRAME * frames);
    EXPECT_NEAR(right.y, 0.0f, 1e-4f);
    EXPECT_NEAR(right.z, 0.0f, 1e-4f);

    const Vector3 diagonal = Drag(Vector2{-1.0f, -1.0f} * (MaxDrag() / std::sqrt(2.0f)), frames);
    EXPECT_NEAR(diagonal.x, diagonal.y, 1e-3f) << "exactly along the drag";
    EXPECT_NEAR(glm::length(diagonal), glm::length(right), 1e-3f);

    const Vector3 half = Drag({0.0f, MaxDrag() / 2.0f}, frames);
    EXPECT_NEAR(half.y, right.x / 2.0f, 1e-3f) << "a shorter drag pushes less, in proportion";
    EXPECT_NEAR(half.x, 0.0f, 1e-4f);
}

TEST_F(CharacterMovementTest, NoPushWhileSteeringIsNotAllowed) {
    struct Case {
        const char* when;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"before the start button",
         [&] {
             LoadArena();
             InGameEvents::Trigger(GameEventType::PhaseStarted);
             StepSeconds(0.75f, FRAME);
         }},
        {"in the 0.7 s after the phase start",
         [&] {
             LoadArena();
             game::GameManager::SetLevelStarted(true);
             InGameEvents::Trigger(GameEventType::PhaseStarted);
             StepSeconds(0.5f, FRAME);
         }},
        {"while flying to the next segment",
         [&] {
             Fight();
             InGameEvents::Trigger(GameEventType::PhaseEnded);
         }},
        {"when the phase was won before steering opened",
         [&] {
             LoadArena();
             game::GameManager::SetLevelStarted(true);
             InGameEvents::Trigger(GameEventType::PhaseStarted);
             StepSeconds(0.3f, FRAME);
             InGameEvents::Trigger(GameEventType::PhaseEnded);
             StepSeconds(0.5f, FRAME);
         }},
        {"after the pilot died",
         [&] {
             Fight();
             InGameEvents::Trigger(GameEventType::PlayerDeath);
         }},
    };
    for (const Case& c : cases) {
        c.arrange();
        const Vector3 velocity = Drag({MaxDrag(), 0.0f}, 5);
        EXPECT_TRUE(Approximately(velocity, VECTOR3_ZERO)) << c.when;
        game::GameManager::SetLevelStarted(false);
    }
}

}  // namespace
