// Guns and the saw: fire routines, editing placement, spins and their sides.
#include <gmock/gmock.h>

#include "ChopperFixture.h"
#include "FieldSetter.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/ui/Image.h"
#include "game/chopper/BasicBullet.h"
#include "game/chopper/BasicGun.h"
#include "game/chopper/GatlingGun.h"
#include "game/chopper/Saw.h"
#include "game/chopper/UpwardGun.h"
#include "game/core/LayerNo.h"

namespace {

using namespace engine;
using chopper_test::ChopperTest;
using chopper_test::SetField;
using chopper_test::SetReference;
using game::ChopperOwner;

// Tests weapons assembled in code: each test builds one, steps the engine and inspects what it
// fired, hit or turned. MakeWeapon wires the fields of an inactive object by name and then
// activates it; guns fire copies of the shared _bulletTemplate, and Bullets() finds those copies
// in the scene. Step lengths are chosen to end between shots, given a fire interval of 0.5 s.
// GatlingTest adds barrels on top of MakeWeapon, while SawTest assembles its own object, since a
// saw works through a damage area instead of bullets.
class WeaponTest : public ChopperTest {
protected:
    void SetUp() override {
        ChopperTest::SetUp();
        _bulletTemplate = &MakeBullet({0.0f, -1000.0f, 0.0f})->GetGameObject();  // copied, never fired
    }

    // Weapon root with body, collider, outline and marker, as the templates have it.
    template <class T>
    T* MakeWeapon(const Vector3& position, game::AttachmentType kind) {
        // The guns tested here share these parts. The muzzle sits 0.7 ahead of the root, so a shot
        // that left from the root instead would start at a different point.
        GameObject* object = GameObject::Create("Weapon");
        object->SetActive(false);  // wired first, awoken on activation
        object->SetLayer(game::LayerNo::WEAPON);
        object->GetTransform().SetPosition(position);
        auto* rb = object->AddComponent<Rigidbody>();
        rb->SetIsKinematic(true);
        rb->SetUseGravity(false);
        object->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.8f});
        auto* outline = object->AddComponent<OutlineHighlight>();
        GameObject* marker = GameObject::Create("Marker");
        marker->GetTransform().SetParent(&object->GetTransform(), false);
        marker->GetTransform().SetLocalPosition({0.0f, 0.75f, 0.0f});
        auto* image = marker->AddComponent<Image>();
        GameObject* muzzle = GameObject::Create("Muzzle");
        muzzle->GetTransform().SetParent(&object->GetTransform(), false);
        muzzle->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.7f});

        T* weapon = object->AddComponent<T>();
        SetField(*weapon, "_attachmentType", kind);
        SetReference(*weapon, "_rb", rb);
        SetReference(*weapon, "_outline", outline);
        SetReference(*weapon, "_validImage", image);
        SetReference(*weapon, "_bulletTemplate", _bulletTemplate);
        SetReference(*weapon, "_bulletStartPos", &muzzle->GetTransform());
        SetField(*weapon, "_fireInterval", 0.5f);
        SetField(*weapon, "_bulletThrust", 10.0f);
        // Activation comes last because the component may read its references as it wakes; a field
        // set after this line has to be in place before the first start call.
        object->SetActive(true);
        return weapon;
    }

    std::vector<game::BasicBullet*> Bullets() const {
        std::vector<game::BasicBullet*> fired;
        for (game::BasicBullet* bullet : FindObjectsOfType<game::BasicBullet>()) {
            // The template is itself a BasicBullet in the scene, so it is left out by address;
            // otherwise a count could be one too high.
            if (&bullet->GetGameObject() != _bulletTemplate) fired.push_back(bullet);
        }
        return fired;
    }

    GameObject* _bulletTemplate = nullptr;
};

TEST_F(WeaponTest, APreviewShootsAtOnceWhileAnActionWaitsAboutASecond) {
    auto* gun = MakeWeapon<game::BasicGun>({0.0f, 5.0f, 0.0f}, game::AttachmentType::BasicGun);
    // Pitch and yaw are both non-zero, so a bullet sent along a world axis, or along the unrotated
    // forward, cannot pass the direction check by chance.
    gun->GetTransform().SetRotation(Euler({-20.0f, 60.0f, 0.0f}));  // aimed off every world axis
    const Vector3 aim = gun->GetTransform().Forward();
    gun->StartPreviewAction();
    ASSERT_EQ(Bullets().size(), 1u) << "the first preview shot comes inside the start call";
    StepSeconds(0.3f);
    EXPECT_TRUE(Bullets().empty()) << "preview bullets live 0.2 s";

    gun->StartAction();
    // The wait is checked from both sides: nothing after 0.75 s, one bullet after 1.25 s. A first
    // shot at about 1.0 s fits, and the next, 0.5 s later at about 1.5 s, has not come yet.
    StepSeconds(0.75f);
    EXPECT_TRUE(Bullets().empty());
    StepSeconds(0.5f);
    ASSERT_EQ(Bullets().size(), 1u);
    const game::BasicBullet* bullet = Bullets().front();
    const Vector3 velocity = bullet->GetGameObject().GetComponent<Rigidbody>()->Velocity();
    EXPECT_NEAR(glm::length(velocity), 10.0f, 0.05f) << "the gun's thrust";
    EXPECT_NEAR(glm::dot(glm::normalize(velocity), aim), 1.0f, 1e-4f)
        << "it flies along the gun's forward axis";
    // The cross product with the unit vector aim has the length of the bullet's sideways distance
    // from the muzzle's line, so the distance it has already flown does not matter.
    const Vector3 fromMuzzle =
        bullet->GetTransform().Position() - gun->GetTransform().Find("Muzzle")->Position();
    EXPECT_NEAR(glm::length(glm::cross(fromMuzzle, aim)), 0.0f, 1e-3f)
        << "it left from the muzzle along that axis";
}

TEST_F(WeaponTest, StartingTwiceLeavesOneFireRoutine) {
    auto* gun = MakeWeapon<game::BasicGun>({0.0f, 5.0f, 0.0f}, game::AttachmentType::BasicGun);
    gun->StartAction();
    gun->StartAction();
    StepSeconds(2.5f);
    const size_t fired = Bullets().size();
    // With the first shot at about 1.0 s and 0.5 s between shots, 2.5 s hold shots at 1.0, 1.5 and
    // 2.0, and perhaps the one at 2.5. Two routines side by side would give at least six.
    EXPECT_GE(fired, 3u);
    EXPECT_LE(fired, 4u);
    gun->StopAction();
    EXPECT_FALSE(gun->IsFiring());
    StepSeconds(1.0f);
    // An unchanged count needs two things: no shot after the stop, and no earlier bullet expiring.
    // Bullets of a real action must therefore outlive this test, unlike those of a preview.
    EXPECT_EQ(Bullets().size(), fired);
}

TEST_F(WeaponTest, UpwardGunsFireTwoShotsATenthApartAlongTheMuzzle) {
    auto* gun = MakeWeapon<game::UpwardGun>({0.0f, 5.0f, 0.0f}, game::AttachmentType::UpwardGun);
    // Turning the muzzle -90 degrees about x points its forward axis straight up while the gun
    // stays level. A thrust of 10 then gives a vertical speed near 10; fired along the gun's own
    // forward, it would be near 0.
    gun->GetTransform().Find("Muzzle")->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    gun->StartPreviewAction();
    EXPECT_EQ(Bullets().size(), 1u);
    StepSeconds(0.12f);
    ASSERT_EQ(Bullets().size(), 2u);
    for (const game::BasicBullet* bullet : Bullets())
        EXPECT_GT(bullet->GetGameObject().GetComponent<Rigidbody>()->Velocity().y, 9.0f);
    // The clock now stands at 0.12 + 0.35 = 0.47 s. The first bullet, fired at 0, ended at 0.4;
    // the second, fired at about 0.1, lasts until about 0.5.
    StepSeconds(0.35f);
    EXPECT_EQ(Bullets().size(), 1u) << "the first lived 0.4 s, the second is still out";
}

TEST_F(WeaponTest, AnEnemyWeaponFiresEnemyBullets) {
    auto* gun = MakeWeapon<game::BasicGun>({0.0f, 5.0f, 0.0f}, game::AttachmentType::BasicGun);
    // The side has to be set before the start call, because the first preview bullet is created
    // inside that call and takes its side there.
    gun->SetOwner(ChopperOwner::Enemy);
    gun->StartPreviewAction();
    ASSERT_EQ(Bullets().size(), 1u);
    game::BasicBullet* bullet = Bullets().front();
    EXPECT_EQ(bullet->Owner(), ChopperOwner::Enemy);
    EXPECT_EQ(bullet->GetDamageArea()->Attacker(), game::AttackerType::Enemy);
    EXPECT_FALSE(bullet->GetTransform().Find("PlayerModel")->GetGameObject().ActiveSelf());
    EXPECT_TRUE(bullet->GetTransform().Find("EnemyModel")->GetGameObject().ActiveSelf());
}

// The chopper drives the active weapons under its combatant; inactive ones are left out.
TEST_F(WeaponTest, TheChopperHandsItsSideAndItsStartsToTheWeaponsUnderItsCombatant) {
    GameObject* carrier = MakeCarrier({0.0f, 5.0f, 0.0f});
    game::Chopper* chopper = MakeChopper(*carrier, {{1.0f, 0.0f, 0.0f}});
    auto* gun = MakeWeapon<game::BasicGun>({2.0f, 5.0f, 0.0f}, game::AttachmentType::BasicGun);
    auto* stored = MakeWeapon<game::BasicGun>({-2.0f, 5.0f, 0.0f}, game::AttachmentType::BasicGun);
    gun->GetTransform().SetParent(&carrier->GetTransform(), true);
    stored->GetTransform().SetParent(&carrier->GetTransform(), true);
    stored->GetGameObject().SetActive(false);

    // The gun is given the opposite side by hand, which makes it visible whether the chopper's own
    // SetOwner call passes a side on.
    gun->SetOwner(ChopperOwner::Enemy);
    chopper->SetOwner(ChopperOwner::Player);
    EXPECT_EQ(gun->Owner(), ChopperOwner::Enemy) << "the player's side is given only on activation";
    chopper->SetOwner(ChopperOwner::Enemy);
    // The stored gun was never given a side, so Player here is its initial value: the chopper's
    // switch to Enemy did not reach the inactive weapon.
    EXPECT_EQ(stored->Owner(), ChopperOwner::Player);
    // The chopper is the player's again but the gun is still the enemy's, so the Player side seen
    // after ActivateBodies can only have come from the activation.
    chopper->SetOwner(ChopperOwner::Player);

    chopper->StopAllWeaponAction();  // never activated: nothing to stop
    chopper->StartAllWeaponPreviewAction();
    EXPECT_TRUE(gun->IsFiring());
    EXPECT_FALSE(stored->IsFiring());
    StepFrames(1);

    // Activation collects the active weapons, hands them the chopper's side and lets their bodies
    // move freely. StartAllWeaponAction and StopAllWeaponAction are checked after it, while a
    // preview also starts without it.
    chopper->ActivateBodies();
    ASSERT_EQ(chopper->AttachedWeapons().size(), 1u);
    // The list holds interface pointers. The cast turns the gun's pointer into that same type
    // before the comparison, since the interface part may lie at another address within the
    // object.
    EXPECT_EQ(chopper->AttachedWeapons()[0].Get(), static_cast<game::IChopperWeapon*>(gun));
    EXPECT_EQ(gun->Owner(), ChopperOwner::Player);
    EXPECT_FALSE(gun->Rb()->IsKinematic());
    chopper->StartAllWeaponAction();
    EXPECT_TRUE(gun->IsFiring());
    chopper->StopAllWeaponAction();
    EXPECT_FALSE(gun->IsFiring());
    chopper->InactivateBodies();
    EXPECT_TRUE(gun->Rb()->IsKinematic());
    // A preview starts again once the bodies are inactive, and still passes over the stored gun,
    // so the round from editing to action and back can be repeated.
    chopper->StartAllWeaponPreviewAction();
    EXPECT_TRUE(gun->IsFiring());
    EXPECT_FALSE(stored->IsFiring());
}

TEST_F(WeaponTest, PlacementStaysValidWhileAnyChipTouchesAndIgnoresOtherContacts) {
    GameObject* carrier = MakeCarrier({0.0f, 5.0f, 0.0f});
    auto* gun = MakeWeapon<game::BasicGun>({10.0f, 5.0f, 0.0f}, game::AttachmentType::BasicGun);
    game::ChopperBodyChip* first = MakeChip(carrier->GetTransform(), {0.0f, 0.0f, 0.0f});
    game::ChopperBodyChip* second = MakeChip(carrier->GetTransform(), {0.0f, 0.6f, 0.0f});
    MakeCockpit(carrier->GetTransform(), {3.0f, 0.0f, 0.0f});
    // The transform passed in is the centre the weapon turns away from while it is edited; the
    // forward check below relies on it.
    gun->SetEditing(true, &carrier->GetTransform());
    StepFrames(1);

    gun->GetTransform().SetPosition({3.0f, 5.0f, -1.0f});  // on the cockpit only
    StepFrames(2);
    EXPECT_FALSE(gun->IsValidPlacement());
    // The chips stand at heights 5.0 and 5.6, and 5.3 lies midway, so the gun touches both. Seen
    // from the carrier at (0, 5, 0) its offset is (0.6, 0.3, 0), which is the direction it must
    // point in.
    gun->GetTransform().SetPosition({0.6f, 5.3f, 0.0f});  // on both chips
    StepFrames(2);
    EXPECT_TRUE(gun->IsValidPlacement());
    EXPECT_EQ(gun->OverlappingBodyCount(), 2);
    EXPECT_TRUE(gun->GetOutline()->Enabled());
    EXPECT_TRUE(gun->ValidImage()->Enabled());
    EXPECT_TRUE(Approximately(gun->GetTransform().Forward(), glm::normalize(Vector3(0.6f, 0.3f, 0.0f))))
        << "it points away from the chopper";

    // The chips leave one at a time. The count falls from 2 to 1 and the placement stays valid; it
    // ends when the second chip goes and the count reaches 0. A plain flag cleared by any
    // departing chip would fail at the first step.
    first->GetTransform().SetLocalPosition({0.0f, -3.0f, 0.0f});
    StepFrames(2);
    EXPECT_TRUE(gun->IsValidPlacement());
    second->GetTransform().SetLocalPosition({0.0f, 3.0f, 0.0f});
    StepFrames(2);
    EXPECT_FALSE(gun->IsValidPlacement());
    EXPECT_FALSE(gun->GetOutline()->Enabled());
    EXPECT_FALSE(gun->ValidImage()->Enabled());
}

TEST_F(WeaponTest, ADroppedWeaponKeepsItsHighlightUntilItsFirstAction) {
    GameObject* carrier = MakeCarrier({0.0f, 5.0f, 0.0f});
    MakeChip(carrier->GetTransform(), VECTOR3_ZERO);
    auto* gun = MakeWeapon<game::BasicGun>({0.7f, 5.0f, 0.0f}, game::AttachmentType::BasicGun);
    gun->SetEditing(true, &carrier->GetTransform());
    StepFrames(2);
    ASSERT_TRUE(gun->IsValidPlacement());
    // Editing ends while the chip is still touched, so the highlight is on at this moment. The
    // preview leaves it on, and StartAction is what clears both the outline and the marker.
    gun->SetEditing(false, &carrier->GetTransform());
    EXPECT_TRUE(gun->Rb()->IsKinematic());
    gun->StartPreviewAction();
    EXPECT_TRUE(gun->GetOutline()->Enabled());
    gun->StartAction();
    EXPECT_FALSE(gun->GetOutline()->Enabled());
    EXPECT_FALSE(gun->ValidImage()->Enabled());
}

class GatlingTest : public WeaponTest {
protected:
    // Both references are set after MakeWeapon has already activated the gun, so tests must come
    // through here before they start it. The muzzle's parent is the gun's root, which makes the
    // root the holder of the start positions.
    game::GatlingGun* MakeGatling() {
        auto* gun = MakeWeapon<game::GatlingGun>({0.0f, 5.0f, 0.0f}, game::AttachmentType::GatlingGun);
        GameObject* barrels = GameObject::Create("Barrels");
        barrels->GetTransform().SetParent(&gun->GetTransform(), false);
        SetReference(*gun, "_gunModel", &barrels->GetTransform());
        SetReference(*gun, "_bulletStartPositions", gun->GetTransform().Find("Muzzle")->Parent());
        return gun;
    }
};

TEST_F(GatlingTest, AStoppedGatlingKeepsItsBarrelSpinning) {
    game::GatlingGun* gun = MakeGatling();
    gun->StartAction();
    StepSeconds(0.3f);
    gun->StopAction();
    EXPECT_FALSE(gun->IsFiring());
    EXPECT_TRUE(gun->IsSpinning());
    // Firing and spinning are separate states: StopAction ends the first at once, and the rotation
    // is sampled after the stop to show that the second goes on by itself.
    const Quaternion before = gun->GetTransform().Find("Barrels")->Rotation();
    StepSeconds(0.2f);
    EXPECT_NE(gun->GetTransform().Find("Barrels")->Rotation(), before);
}

TEST_F(GatlingTest, ARestartedActionBeginsItsSpinFromTheFirstSpinsStart) {
    game::GatlingGun* gun = MakeGatling();
    Transform* barrels = gun->GetTransform().Find("Barrels");
    gun->StartAction();
    StepSeconds(0.3f);
    // The barrels have turned for 0.3 s by now. No frame is stepped before the check, so the
    // second start must itself put them back to the starting angle.
    gun->StartAction();
    // An angle of zero about z may be read back as just above 0 or just below 360, so both forms
    // are accepted. The gun is not rotated, so the world angles are also the local ones.
    EXPECT_TRUE(Approximately(EulerAngles(barrels->Rotation()), VECTOR3_ZERO) ||
                Approximately(EulerAngles(barrels->Rotation()), {0.0f, 0.0f, 360.0f}));
    EXPECT_TRUE(gun->IsSpinning());
}

// The barrels spin about the gun's own axis: turned or tilted while spinning, the gun
// carries them along, and they never leave that axis.
TEST_F(GatlingTest, TheBarrelsSpinAboutTheGunsOwnAxisWhereverTheGunPoints) {
    game::GatlingGun* gun = MakeGatling();
    Transform* barrels = gun->GetTransform().Find("Barrels");
    gun->StartAction();
    StepSeconds(0.25f);
    // The turns build on a running spin: a yaw, then the same yaw with a roll of 40 degrees, which
    // leaves the forward axis where it was, then a half turn with a pitch.
    for (const Vector3& euler : {Vector3{0, 90, 0}, Vector3{0, 90, 40}, Vector3{-30, -90, 0}}) {
        gun->GetTransform().SetRotation(Euler(euler));
        // The spin has to advance after the turn before the axes are compared. A rotation kept in
        // world space would pull the barrels back to the old axis during this step.
        StepSeconds(0.1f);
        const Vector3 axis = gun->GetTransform().Forward();
        EXPECT_NEAR(glm::dot(barrels->Forward(), axis), 1.0f, 1e-3f) << euler.x << " " << euler.y;
        const Quaternion before = barrels->Rotation();
        StepSeconds(0.1f);
        EXPECT_NE(barrels->Rotation(), before) << "still spinning";
        EXPECT_NEAR(glm::dot(barrels->Forward(), axis), 1.0f, 1e-3f);
    }
}

class SawTest : public ChopperTest {
protected:
    game::Saw* MakeSaw(const Vector3& position, ChopperOwner owner) {
        GameObject* object = GameObject::Create("Saw");
        object->SetActive(false);
        object->SetLayer(game::LayerNo::WEAPON);
        object->GetTransform().SetPosition(position);
        auto* rb = object->AddComponent<Rigidbody>();
        rb->SetIsKinematic(true);
        rb->SetUseGravity(false);
        GameObject* blade = GameObject::Create("Blade");
        blade->GetTransform().SetParent(&object->GetTransform(), false);
        // The area starts as Neutral, so a later Player or Enemy attacker shows that the saw
        // passed its own side on when its action started.
        game::DamageArea* area = MakeDamageArea(position, game::AttackerType::Neutral, 1.0f, 0.6f);
        // Hung on the blade, the area turns with it; keeping the world position leaves it at the
        // saw's centre.
        area->GetTransform().SetParent(&blade->GetTransform(), true);
        auto* saw = object->AddComponent<game::Saw>();
        SetReference(*saw, "_rb", rb);
        SetReference(*saw, "_sawBody", &blade->GetTransform());
        SetReference(*saw, "_damageArea", area);
        saw->SetOwner(owner);
        object->SetActive(true);
        return saw;
    }
};

TEST_F(SawTest, APreviewedSawSpinsButHurtsNothing) {
    GameObject* enemy = MakeCarrier({0.0f, 5.0f, 0.0f});
    game::ChopperBodyChip* chip = MakeChip(enemy->GetTransform(), VECTOR3_ZERO);
    chip->SetOwner(ChopperOwner::Enemy);
    game::Saw* saw = MakeSaw({0.8f, 5.0f, 0.0f}, ChopperOwner::Player);
    saw->StartPreviewAction();
    StepSeconds(0.3f);
    EXPECT_TRUE(saw->IsSpinning());
    EXPECT_FALSE(saw->GetDamageArea()->GetGameObject().GetComponent<SphereCollider>()->Enabled());
    EXPECT_FLOAT_EQ(chip->CurrentHealth(), FullHealth());

    // The same saw in the same place now does harm, so the distance was close enough all along and
    // the preview spared the chip by keeping the collider off.
    saw->StartAction();
    StepFrames(2);
    EXPECT_EQ(saw->GetDamageArea()->Attacker(), game::AttackerType::Player);
    // Exactly one hit of 1.0 is taken within the two frames.
    EXPECT_FLOAT_EQ(chip->CurrentHealth(), FullHealth() - 1.0f);
}

TEST_F(SawTest, StoppingPutsTheBladeBackAndSwitchesTheAreaOff) {
    game::Saw* saw = MakeSaw({0.0f, 5.0f, 0.0f}, ChopperOwner::Enemy);
    Transform* blade = saw->GetTransform().Find("Blade");
    // The blade starts at 30 degrees and not at 0, so the test tells a return to the original
    // angle from a plain reset to zero.
    blade->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    saw->StartAction();
    EXPECT_EQ(saw->GetDamageArea()->Attacker(), game::AttackerType::Enemy);
    StepSeconds(0.4f);
    // The blade must have moved away first, or finding it at 30 degrees after the stop would prove
    // nothing.
    EXPECT_FALSE(Approximately(blade->LocalEulerAngles(), {0.0f, 0.0f, 30.0f}));
    saw->StopAction();
    EXPECT_NEAR(blade->LocalEulerAngles().z, 30.0f, 0.01f);
    EXPECT_FALSE(saw->IsSpinning());
    EXPECT_FALSE(saw->GetDamageArea()->GetGameObject().GetComponent<SphereCollider>()->Enabled());
}

TEST_F(SawTest, AnEnemySawNeverHurtsEnemyChips) {
    GameObject* enemy = MakeCarrier({0.0f, 5.0f, 0.0f});
    game::ChopperBodyChip* chip = MakeChip(enemy->GetTransform(), VECTOR3_ZERO);
    chip->SetOwner(ChopperOwner::Enemy);
    // Positions match the preview test, where a player's saw takes 1.0 from this chip, so the
    // untouched health here comes from the shared side and not from a miss.
    game::Saw* saw = MakeSaw({0.8f, 5.0f, 0.0f}, ChopperOwner::Enemy);
    saw->StartAction();
    StepFrames(3);
    EXPECT_FLOAT_EQ(chip->CurrentHealth(), FullHealth());
}

}  // namespace
