// The enemy's manoeuvres: where they push, how long they last, and the water ray that
// cuts a random one short.
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "support/game/CombatantFixture.h"

namespace {

using namespace engine;
using combatant_test::CombatantTest;

class EnemyMovementTest : public CombatantTest {
protected:
    game::EnemyMovement& Movement() { return *Enemy().GetGameObject().GetComponent<game::EnemyMovement>(); }
    Rigidbody& EnemyBody() { return *Enemy().GetGameObject().GetComponent<Rigidbody>(); }
    // Frames until the routine ends, at most `limit`.
    int FramesToEnd(const RoutineHandle& routine, int limit) {
        int frames = 0;
        while (routine.IsRunning() && frames < limit) {
            StepFrames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(EnemyMovementTest, ManoeuvresPushTowardsThePlayerOrBackAlongTheStage) {
    LoadArena();  // the player stands at the origin, the enemy at (30, 2, 0)
    ShowEnemy();
    Movement().StartMovementJob();   // finds the player
    Movement().StopAllCoroutines();  // and the first manoeuvre with the choosing
    struct Case {
        const char* manoeuvre;
        Routine (game::EnemyMovement::*start)();
        Vector3 direction;
    };
    const Case cases[] = {
        {"MoveToPlayerPos", &game::EnemyMovement::MoveToPlayerPos,
         glm::normalize(Vector3(-30.0f, -2.0f, 0.0f))},
        {"Back", &game::EnemyMovement::Back, VECTOR3_RIGHT},
    };
    for (const Case& c : cases) {
        EnemyBody().SetVelocity(VECTOR3_ZERO);
        Enemy().GetTransform().SetPosition({30.0f, 2.0f, 0.0f});
        const RoutineHandle routine = Movement().StartCoroutine((Movement().*c.start)());
        StepFrames(12);
        const Vector3 velocity = EnemyBody().Velocity();
        ASSERT_GT(glm::length(velocity), 0.0f) << c.manoeuvre;
        EXPECT_GT(glm::dot(glm::normalize(velocity), c.direction), 0.999f) << c.manoeuvre;
        Movement().StopCoroutine(routine);
    }
}

TEST_F(EnemyMovementTest, TheDurationCountsPushesNotFrames) {
    LoadArena();
    ShowEnemy();
    Random::InitState(7);
    Random::Range(0.6f, 0.9f);
    const float duration = Random::Range(1.0f, 3.0f);
    Random::InitState(7);
    const RoutineHandle routine = Movement().StartCoroutine(Movement().Back());
    // At 60 frames a second every 0.02 s wait spans two frames.
    const int pushes = static_cast<int>(std::ceil(duration / game::EnemyMovement::STEP_SECONDS - 1e-3f));
    EXPECT_NEAR(FramesToEnd(routine, 1000), 2 * pushes, 2);
}

TEST_F(EnemyMovementTest, ARandomManoeuvreHeadingForTheWaterEndsAfterItsFirstPush) {
    LoadArena();
    ShowEnemy();
    EnemyBody().SetIsKinematic(true);  // stays where it is, so only the direction decides
    int cutShort = 0, ranOn = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        Random::InitState(seed);
        Random::Range(0.6f, 0.9f);
        Random::Range(1.0f, 3.0f);
        Vector3 direction = Random::OnUnitSphere();
        direction.z = 0.0f;
        // The water's top is 7.5 below the enemy; the ray reaches 14 along the direction.
        const float length = glm::length(direction);
        const bool towardsWater = length > 0.0f && -direction.y / length * 14.0f > 7.6f;
        const bool clearOfWater = length == 0.0f || -direction.y / length * 14.0f < 7.4f;
        if (!towardsWater && !clearOfWater) continue;

        Random::InitState(seed);
        const RoutineHandle routine = Movement().StartCoroutine(Movement().MoveRandomDirection());
        const int frames = FramesToEnd(routine, 40);
        if (towardsWater) {
            EXPECT_LE(frames, 3) << "seed " << seed;
            ++cutShort;
        } else {
            EXPECT_EQ(frames, 40) << "seed " << seed;
            ++ranOn;
        }
        Movement().StopCoroutine(routine);
    }
    EXPECT_GT(cutShort, 2);
    EXPECT_GT(ranOn, 2);
}

}  // namespace
