// The shipped player and enemy templates: they load, build their choppers, and once
// activated each chopper hangs from its combatant's body and fights with the armed mounts.
#include <gmock/gmock.h>

#include "engine/assets/AssetDatabase.h"
#include "game/camera/CameraRigController.h"
#include "game/characters/EnemyPreview.h"
#include "game/core/InGameEvents.h"
#include "support/game/CombatantFixture.h"

namespace {

using namespace engine;
using combatant_test::CombatantTest;
using game::GameEventType;
using game::InGameEvents;

class ShippedCombatantsTest : public CombatantTest {
protected:
    void ConfigureEngine(EngineOptions& options) override {
        // The path climbs two levels from the test content directory, so a moved directory breaks
        // the template loading here.
        options.contentPath = std::string(CHOPPER_TEST_CONTENT_DIR) + "/../../content";
    }
    // The template is dereferenced unchecked, so a wrong name crashes the test. The position is
    // set after instantiation and overrides whatever the template holds.
    GameObject& Place(const char* templateName, const Vector3& position) {
        GameObject* instance = Instantiate(*Resources::Load<GameObject>(templateName));
        instance->GetTransform().SetPosition(position);
        return *instance;
    }
};

TEST_F(ShippedCombatantsTest, BothSidesBuildArmAndHangFromTheirBodies) {
    GameObject& player = Place("Characters/Player", {0.0f, 7.0f, 0.0f});
    // The combatants stand 60 apart, which leaves each one room while the simulation runs.
    GameObject& normal = Place("Characters/Enemy", {60.0f, 7.0f, 0.0f});
    GameObject& boss = Place("Characters/Enemy", {120.0f, 7.0f, 0.0f});
    StepFrames(1);
    auto* character = player.GetComponent<game::CharacterCore>();
    ASSERT_NE(character->Chopper(), nullptr);

    struct Enemy {
        GameObject& object;
        bool isBoss;
    };
    for (const Enemy& enemy : {Enemy{normal, false}, Enemy{boss, true}}) {
        auto* core = enemy.object.GetComponent<game::EnemyCore>();
        core->StartSetup(enemy.isBoss);
        ASSERT_NE(core->Chopper(), nullptr);
        core->StartAction();
        // The same template serves both kinds; only the flag given to StartSetup decides which
        // weapon count applies.
        const size_t expected =
            enemy.isBoss ? game::EnemyCore::BOSS_WEAPON_COUNT : game::EnemyCore::NORMAL_WEAPON_COUNT;
        EXPECT_EQ(core->Chopper()->AttachedWeapons().size(), expected) << "boss " << enemy.isBoss;
    }
    InGameEvents::Trigger(GameEventType::LevelStartButtonPressed);
    InGameEvents::Trigger(GameEventType::PhaseStarted);
    // Three seconds let a chopper with no hold on its body fall or drift away, which the offset
    // check below would then catch.
    StepSeconds(3.0f);

    for (GameObject* combatant : {&player, &normal, &boss}) {
        const game::Chopper* chopper = combatant->GetComponentInChildren<game::Chopper>();
        // Measured from the body to the cockpit in world space, so it stays small only if the two
        // move together.
        const Vector3 offset =
            chopper->Cockpit()->GetTransform().Position() - combatant->GetTransform().Position();
        EXPECT_LT(glm::length(offset), 1.0f) << combatant->Name() << " lost its chopper";
        EXPECT_FALSE(chopper->Cockpit()->IsHit()) << combatant->Name();
    }
}

TEST_F(ShippedCombatantsTest, TheRigStartsOnTheBuildViewOfTheProductionSet) {
    GameObject& rigObject = Place("Camera/CameraRig", VECTOR3_ZERO);
    const auto& rig = *rigObject.GetComponent<game::CameraRigController>();
    ASSERT_NE(rig.BuildPhaseCam(), nullptr);
    // Asks for the whole parent chain to be active, since a camera under an inactive parent would
    // not run. The loop below reads ActiveSelf instead, so a camera cannot pass there merely
    // because its parent is off.
    EXPECT_TRUE(rig.BuildPhaseCam()->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(rig.BuildPhaseCam()->GetTransform().IsChildOf(*rigObject.GetTransform().Find("Production")));
    for (const VirtualCamera* cam : {rig.BattleCam(), rig.PlayerCam(), rig.EnemyCam()}) {
        ASSERT_NE(cam, nullptr);
        EXPECT_FALSE(cam->GetGameObject().ActiveSelf()) << cam->GetGameObject().Name();
    }
    const auto* preview = rigObject.GetComponentInChildren<game::EnemyPreview>();
    ASSERT_NE(preview, nullptr);
    EXPECT_NE(preview->RenderTexture(), nullptr);
}

}  // namespace
