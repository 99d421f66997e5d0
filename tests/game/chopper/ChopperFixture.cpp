/*
 * Builds small choppers, damage areas and bullets out of bare game objects, so that a test can
 * place each part by hand. The helpers at the top make child objects, kinematic bodies and stopped
 * effects; the Make methods add a game component and then fill its authored fields by name through
 * SetReference and SetField. SetUp has to run first, because the two models on a chip use the
 * materials it creates. MakeChopper relies on MakeCockpit and MakeChip, and finds the cockpit's
 * children by the names MakeCockpit gives them.
 */
#include "ChopperFixture.h"

#include "FieldSetter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/services/Haptics.h"
#include "game/chopper/LocalGravity.h"
#include "game/chopper/RagdollActivator.h"
#include "game/core/LayerNo.h"
#include "game/settings/GameSetting.h"

namespace chopper_test {

using namespace engine;

namespace {

// The position is set after parenting, so it is relative to the parent.
GameObject* Child(Transform& parent, const char* name, const Vector3& localPosition = VECTOR3_ZERO) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetParent(&parent, false);
    object->GetTransform().SetLocalPosition(localPosition);
    return object;
}

// A kinematic body without gravity keeps its place under forces, so a part stays where the test
// put it until something moves it or clears the flag.
Rigidbody* AddKinematicBody(GameObject& object) {
    auto* rb = object.AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    return rb;
}

ParticleSystem* AddEffect(Transform& parent, const char* name) {
    auto* effect = Child(parent, name)->AddComponent<ParticleSystem>();
    // Stopped as soon as it is added, so an effect that plays later was started by the code under
    // test.
    effect->Stop(true);
    return effect;
}

}  // namespace

void ChopperTest::SetUp() {
    EngineTest::SetUp();
    game::GameSetting::LoadSettings();
    Haptics::ClearPlayed();
    // The order matters: blue lands at index 0 and red at index 1, and the two pointers below are
    // taken by index.
    for (const Color& color : {PLAYER_BLUE, ENEMY_RED}) {
        auto material = std::make_unique<Material>();
        material->SetMainColor(color);
        _materials.push_back(std::move(material));
    }
    // Plain pointers to materials that _materials owns. They survive growth of the vector, since
    // only the unique_ptrs move, but not its clearing.
    _playerMaterial = _materials[0].get();
    _enemyMaterial = _materials[1].get();
}

float ChopperTest::FullHealth() const {
    return game::ChopperBodyChip::FullHealth();
}

GameObject* ChopperTest::MakeCarrier(const Vector3& position) {
    GameObject* carrier = GameObject::Create("Carrier");
    carrier->GetTransform().SetPosition(position);
    AddKinematicBody(*carrier);
    return carrier;
}

// The cockpit becomes the root's first child and the chips follow in list order, so two positions
// give three children. An empty list gives a chopper with a cockpit and no chips.
game::Chopper* ChopperTest::MakeChopper(GameObject& carrier, const std::vector<Vector3>& chipPositions) {
    GameObject* root = Child(carrier.GetTransform(), "Chopper");
    game::ChopperCockpit* cockpit = MakeCockpit(root->GetTransform(), VECTOR3_ZERO);
    for (const Vector3& position : chipPositions)
        MakeChip(root->GetTransform(), position);
    // Both names must match the children that MakeCockpit creates.
    Transform* charSkins = cockpit->GetTransform().Find("CharSkins");
    Transform* cockpitSkins = cockpit->GetTransform().Find("Skins");
    // Added once the cockpit and chips are in place. The references are filled only after
    // AddComponent returns, so code that runs inside that call can't read them yet.
    auto* chopper = root->AddComponent<game::Chopper>();
    SetReference(*chopper, "_cockpit", cockpit);
    SetReference(*chopper, "_charSkins", charSkins);
    SetReference(*chopper, "_cockpitSkins", cockpitSkins);
    return chopper;
}

game::ChopperBodyChip* ChopperTest::MakeChip(Transform& parent, const Vector3& localPosition) {
    GameObject* object = Child(parent, "Chip", localPosition);
    object->SetLayer(game::LayerNo::CHOPPER_BODY_CHIP);
    Rigidbody* rb = AddKinematicBody(*object);
    auto* collider = object->AddComponent<SphereCollider>();
    // With a radius of 0.5, two chips placed one unit apart just touch: 0.5 + 0.5 = 1.
    collider->SetRadius(0.5f);

    GameObject* skins = Child(object->GetTransform(), "Skins");
    GameObject* defaultSkin = Child(skins->GetTransform(), "Default");
    Child(defaultSkin->GetTransform(), "PlayerModel")
        ->AddComponent<MeshRenderer>()
        ->SetSharedMaterial(_playerMaterial);
    Child(defaultSkin->GetTransform(), "EnemyModel")
        ->AddComponent<MeshRenderer>()
        ->SetSharedMaterial(_enemyMaterial);
    // A second skin with no renderer beneath it, next to the default one that holds both the
    // player and the enemy model.
    Child(skins->GetTransform(), "Other");

    auto* chip = object->AddComponent<game::ChopperBodyChip>();
    // The strings must equal the names the chip reports when its fields are visited; a field
    // renamed there has to be renamed here too.
    SetReference(*chip, "_skins", &skins->GetTransform());
    SetReference(*chip, "_collider", collider);
    SetReference(*chip, "_rb", rb);
    SetReference(*chip, "_hitEffect", AddEffect(object->GetTransform(), "HitEffect"));
    SetReference(*chip, "_destroyEffect", AddEffect(object->GetTransform(), "DestroyEffect"));
    return chip;
}

game::ChopperCockpit* ChopperTest::MakeCockpit(Transform& parent, const Vector3& localPosition) {
    GameObject* object = Child(parent, "Cockpit", localPosition);
    object->SetLayer(game::LayerNo::COCKPIT);
    Rigidbody* rb = AddKinematicBody(*object);
    auto* collider = object->AddComponent<BoxCollider>();
    collider->SetSize({1.2f, 0.9f, 1.0f});
    auto* gravity = object->AddComponent<game::LocalGravity>();
    gravity->SetUseGravity(false);

    GameObject* charSkins = Child(object->GetTransform(), "CharSkins");
    for (const char* name : {"Pilot0", "Pilot1", "Pilot2"}) {
        GameObject* pilot = Child(charSkins->GetTransform(), name);
        // The head's body is made before the RagdollActivator is added, so it is already under the
        // pilot when that component arrives.
        AddKinematicBody(*Child(pilot->GetTransform(), "Head", {0.0f, 0.5f, 0.0f}));
        pilot->AddComponent<game::RagdollActivator>();
    }
    Child(object->GetTransform(), "Skins");
    GameObject* propeller = Child(object->GetTransform(), "Propeller", {0.0f, 1.3f, 0.0f});

    auto* cockpit = object->AddComponent<game::ChopperCockpit>();
    SetReference(*cockpit, "_collider", collider);
    SetReference(*cockpit, "_rb", rb);
    SetReference(*cockpit, "_propeller", &propeller->GetTransform());
    // This field is given the game object, while MakeChopper gives the chopper's field of the same
    // name the transform.
    SetReference(*cockpit, "_charSkins", charSkins);
    SetReference(*cockpit, "_localGravity", gravity);
    SetReference(*cockpit, "_hitEffect", AddEffect(object->GetTransform(), "HitEffect"));
    return cockpit;
}

game::DamageArea* ChopperTest::MakeDamageArea(const Vector3& position, game::AttackerType attacker,
                                              float damage, float radius) {
    GameObject* object = GameObject::Create("DamageArea");
    object->SetLayer(game::LayerNo::DAMAGE_AREA);
    object->GetTransform().SetPosition(position);
    auto* collider = object->AddComponent<SphereCollider>();
    collider->SetIsTrigger(true);
    collider->SetRadius(radius);
    auto* area = object->AddComponent<game::DamageArea>();
    SetReference(*area, "_collider", collider);
    // SetField matches the type exactly, so the value has to be a float to reach a float field.
    SetField(*area, "_damage", damage);
    area->SetAttacker(attacker);
    return area;
}

game::BasicBullet* ChopperTest::MakeBullet(const Vector3& position) {
    GameObject* bullet = GameObject::Create("Bullet");
    bullet->SetActive(false);  // wired first, awoken on activation
    bullet->SetLayer(game::LayerNo::BULLET);
    bullet->GetTransform().SetPosition(position);
    auto* rb = bullet->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    bullet->AddComponent<SphereCollider>()->SetRadius(0.1f);
    // Made at the bullet's own position and only then moved under it, so both start from one
    // point. Its radius of 0.15 reaches 0.05 beyond the bullet's solid collider of 0.1.
    game::DamageArea* area = MakeDamageArea(position, game::AttackerType::Neutral, 1.0f, 0.15f);
    area->GetTransform().SetParent(&bullet->GetTransform(), true);
    auto* component = bullet->AddComponent<game::BasicBullet>();
    SetReference(*component, "_playerBulletModel", Child(bullet->GetTransform(), "PlayerModel"));
    SetReference(*component, "_enemyBulletModel", Child(bullet->GetTransform(), "EnemyModel"));
    SetReference(*component, "_rb", rb);
    SetReference(*component, "_trail", bullet->AddComponent<TrailRenderer>());
    SetReference(*component, "_damageArea", area);
    bullet->SetActive(true);
    return component;
}

}  // namespace chopper_test
