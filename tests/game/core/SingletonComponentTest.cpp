// One instance per singleton type for the whole run, across scene loads.
#include <gmock/gmock.h>

#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/SingletonComponent.h"
#include "support/EngineTest.h"

namespace {

using namespace game;
using testing_support::EngineTest;

// Exercises the singleton base through two small types, so that one type's instance can be told
// from the other's. Scene loads create duplicates of Solo, while Other is looked up before, during
// and after its own registration.
class Solo final : public SingletonComponent<Solo> {
public:
    CHOPPER_COMPONENT(Solo)
    void Awake() override {
        // The base decides here which instance holds the slot, so IsInstance() has to be asked
        // afterwards.
        SingletonComponent::Awake();
        if (IsInstance()) ++awakeAsInstance;
    }
    int awakeAsInstance = 0;
};

class Other final : public SingletonComponent<Other> {
public:
    CHOPPER_COMPONENT(Other)
};

// Asks for the singleton in its Awake, before the singleton's own Awake on the same object.
class EarlyAsker final : public engine::Component {
public:
    CHOPPER_COMPONENT(EarlyAsker)
    void Awake() override { found = Other::Instance(); }
    // What the lookup returned during Awake, kept for the test to compare later.
    Other* found = nullptr;
};

using SingletonComponentTest = EngineTest;

TEST_F(SingletonComponentTest, TheFirstInstanceSurvivesLoadsAndDuplicatesDestroyTheirObject) {
    int loads = 0;
    GetEngine().SetSceneLoader([&](const std::string& name, engine::Scene&) {
        ++loads;
        engine::GameObject* holder = engine::GameObject::Create(name + "Holder");
        // Awake runs inside this call. A duplicate's holder is still used on the next line, so its
        // destruction has to wait until later, and it must then take the child along.
        holder->AddComponent<Solo>();
        engine::GameObject::Create(name + "Child")->GetTransform().SetParent(&holder->GetTransform());
    });
    GetEngine().LoadSceneNow("Launch");
    Solo* first = Solo::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->awakeAsInstance, 1);

    // The same scene is loaded twice, so two duplicates appear in turn. With "Launch" that makes
    // three loads and one surviving Solo.
    for (const char* scene : {"Main", "Main"}) {
        engine::SceneManager::LoadScene(scene);
        StepFrames(2);
    }
    EXPECT_EQ(loads, 3);
    EXPECT_EQ(Solo::Instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<Solo>().size(), 1u);
    EXPECT_EQ(engine::GameObject::Find("MainChild"), nullptr) << "the duplicate's whole object goes";
    EXPECT_NE(engine::GameObject::Find("LaunchChild"), nullptr);
    EXPECT_EQ(Other::Instance(), nullptr) << "each type has its own instance";
}

TEST_F(SingletonComponentTest, InstanceFindsAnUnregisteredOneAndClearsOnDestroy) {
    engine::GameObject* object = engine::GameObject::Create("Late");
    object->SetActive(false);
    Other* other = object->AddComponent<Other>();  // inactive: no Awake yet
    EXPECT_EQ(Other::Instance(), nullptr) << "inactive objects are not found";
    object->SetActive(true);
    EXPECT_EQ(Other::Instance(), other);
    engine::Destroy(object);
    StepFrames(1);
    EXPECT_EQ(Other::Instance(), nullptr);
}

TEST_F(SingletonComponentTest, AMissIsForgottenOnceOneCouldBeFound) {
    // The lookup has to work in the gap between the copy being switched on and Other's own Awake.
    engine::TypeRegistry::Instance().RegisterComponent<EarlyAsker>();
    engine::TypeRegistry::Instance().RegisterComponent<Other>();
    engine::GameObject* source = engine::GameObject::Create("Source");
    source->SetActive(false);
    // EarlyAsker goes on before Other, so in the copy its Awake comes first.
    source->AddComponent<EarlyAsker>();
    source->AddComponent<Other>();
    // Two misses are provoked before the copy is switched on. If a miss were remembered,
    // EarlyAsker would get null.
    EXPECT_EQ(Other::Instance(), nullptr);
    engine::GameObject* copy = engine::Instantiate(*source);
    EXPECT_EQ(Other::Instance(), nullptr) << "the copy is off too";
    copy->SetActive(true);
    EXPECT_EQ(copy->GetComponent<EarlyAsker>()->found, copy->GetComponent<Other>())
        << "switched on, the copy's singleton is found before it registers itself";
}

}  // namespace
