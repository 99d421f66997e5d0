// Creation, activation, update and destruction order of components.
#include <gmock/gmock.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing_support::EngineTest;

// Points at the running fixture's calls list from SetUp to TearDown and owns nothing. Recorder
// checks it for null, while LateOnly and FixedAndLate push without a check, so those two may only
// run inside a LifecycleTest.
std::vector<std::string>* g_calls = nullptr;

// Logs each callback as the object's name, a dot and the callback's name, so one flat list shows
// the order both within an object and across objects.
class Recorder final : public Component {
public:
    CHOPPER_COMPONENT(Recorder)
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void VisitFields(FieldVisitor& v) override { Field(v, "_label", _label); }
    std::string _label = "?";

private:
    void Note(const char* what) {
        if (g_calls != nullptr) g_calls->push_back(GetGameObject().Name() + "." + what);
    }
};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TypeRegistry::Instance().RegisterComponent<Recorder>();
        g_calls = &calls;
    }
    void TearDown() override {
        // The base teardown comes first, so a callback it might trigger still finds a valid list;
        // the pointer is cleared only afterwards.
        EngineTest::TearDown();
        g_calls = nullptr;
    }
    // Swapping leaves calls empty, so each Take returns just what happened since the previous one.
    // Tests also call it as a bare statement to throw away setup callbacks.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }
    // A template-like tree: Root > (A > A1), B; built in the asset scene.
    GameObject* MakeTemplate() {
        Engine& e = GetEngine();
        GameObject* root = e.CreateGameObject("Root", &e.AssetScene(), true);
        GameObject* a = e.CreateGameObject("A", &e.AssetScene(), true);
        GameObject* a1 = e.CreateGameObject("A1", &e.AssetScene(), true);
        GameObject* b = e.CreateGameObject("B", &e.AssetScene(), true);
        // A is attached to the root before B, which fixes the depth-first order Root, A, A1, B
        // that the callback lists below rely on. Passing false keeps the local pose instead of the
        // world pose.
        a->GetTransform().SetParent(&root->GetTransform(), false);
        a1->GetTransform().SetParent(&a->GetTransform(), false);
        b->GetTransform().SetParent(&root->GetTransform(), false);
        for (GameObject* o : {root, a, a1, b})
            o->AddComponent<Recorder>();
        // Called once, on the root, after the tree is linked and all four objects have their
        // Recorder.
        e.FinishConstruction(*root);
        return root;
    }
    std::vector<std::string> calls;
};

using testing::ElementsAre;

TEST_F(LifecycleTest, InstantiateRunsAwakeAndOnEnableInsideTheCallInHierarchyOrder) {
    GameObject* original = MakeTemplate();
    EXPECT_TRUE(Take().empty()) << "templates get no callbacks";
    Instantiate(*original);
    // Each object gets Awake and OnEnable as a pair before the next object is touched, and A1
    // comes before B because a subtree is finished first. Start is absent, as no frame has run
    // yet.
    EXPECT_THAT(Take(), ElementsAre("Root.Awake", "Root.OnEnable", "A.Awake", "A.OnEnable", "A1.Awake",
                                    "A1.OnEnable", "B.Awake", "B.OnEnable"));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdate) {
    GameObject::Create("X")->AddComponent<Recorder>();
    // Drops Awake and OnEnable, which ran inside AddComponent because the object was already
    // active.
    Take();
    // A frame of 0.02 s is long enough for one fixed step. The following frame of 0.01 s is not,
    // so its list has no FixedUpdate, and no second Start either.
    StepFrames(1, 0.02f);
    EXPECT_THAT(Take(), ElementsAre("X.Start", "X.FixedUpdate", "X.Update", "X.LateUpdate"));
    StepFrames(1, 0.01f);
    EXPECT_THAT(Take(), ElementsAre("X.Update", "X.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectsAwakeAtFirstActivationAndGetNoCallbacks) {
    GameObject* object = GameObject::Create("X");
    // Deactivating before the component is added is what holds Awake back; on an active object it
    // would already have run.
    object->SetActive(false);
    object->AddComponent<Recorder>();
    StepFrames(2);
    EXPECT_TRUE(Take().empty());
    object->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("X.Awake", "X.OnEnable"));
    object->SetActive(false);
    object->SetActive(true);
    // Switching off and on without a frame in between still gives both callbacks, since SetActive
    // runs them at once. Awake is not repeated.
    EXPECT_THAT(Take(), ElementsAre("X.OnDisable", "X.OnEnable"));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeSubtree) {
    GameObject* copy = Instantiate(*MakeTemplate());
    Take();
    copy->GetTransform().Find("A")->GetGameObject().SetActive(false);
    // The parent is told before its child, and Root and B, outside the subtree, hear nothing.
    EXPECT_THAT(Take(), ElementsAre("A.OnDisable", "A1.OnDisable"));
    EXPECT_FALSE(copy->GetTransform().Find("A/A1")->GetGameObject().ActiveInHierarchy());
    // A1's own flag stays set; only its effective state changed through its parent. That lets it
    // come back when A is activated again.
    EXPECT_TRUE(copy->GetTransform().Find("A/A1")->GetGameObject().ActiveSelf());
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesHandles) {
    GameObject* copy = Instantiate(*MakeTemplate());
    Handle<GameObject> root(copy);
    Handle<Recorder> child(copy->GetTransform().Find("A/A1")->GetGameObject().GetComponent<Recorder>());
    // Lets Start run and be discarded, so that the later list holds only the frame in which the
    // tree is destroyed.
    StepFrames(1);
    Take();
    Destroy(copy);
    EXPECT_TRUE(root) << "still there until the end of the frame";
    StepFrames(1);
    const std::vector<std::string> seen = Take();
    EXPECT_FALSE(root);
    EXPECT_FALSE(child);
    // The frame's updates ran, then the tree was torn down: every OnDisable, then every OnDestroy.
    const auto firstDisable = std::find(seen.begin(), seen.end(), "Root.OnDisable");
    ASSERT_NE(firstDisable, seen.end());
    EXPECT_THAT(std::vector<std::string>(firstDisable, seen.end()),
                ElementsAre("Root.OnDisable", "A.OnDisable", "A1.OnDisable", "B.OnDisable", "Root.OnDestroy",
                            "A.OnDestroy", "A1.OnDestroy", "B.OnDestroy"));
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    GameObject* object = GameObject::Create("X");
    Recorder* recorder = object->AddComponent<Recorder>();
    Handle<Recorder> handle(recorder);
    Destroy(recorder);
    StepFrames(1);
    // The handle is tested rather than the raw recorder pointer, which must not be used once the
    // frame has ended.
    EXPECT_FALSE(handle);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(Object::IsAlive(object->Id()));
}

TEST_F(LifecycleTest, ASceneLoadDestroysAllButPersistentObjects) {
    GameObject* kept = GameObject::Create("Kept");
    kept->AddComponent<Recorder>();
    DontDestroyOnLoad(*kept);
    Handle<GameObject> gone(GameObject::Create("Gone"));
    // The loader puts nothing into the new scene, so whatever is found afterwards must have
    // survived from the old one.
    GetEngine().SetSceneLoader([](const std::string& name, Scene&) { (void)name; });
    SceneManager::LoadScene("Next");
    EXPECT_TRUE(gone) << "the load waits for the end of the frame";
    StepFrames(1);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(Object::IsAlive(kept->Id()));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Next");
    EXPECT_EQ(GameObject::Find("Kept"), kept);
}

TEST_F(LifecycleTest, FindsByTagTypeParentAndChildren) {
    GameObject* copy = Instantiate(*MakeTemplate());
    GameObject& a1 = copy->GetTransform().Find("A/A1")->GetGameObject();
    a1.SetTag("Player");
    EXPECT_EQ(GameObject::FindWithTag("Player"), &a1);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);
    // The search upwards begins at the object itself, so A1 finds its own Recorder and not the one
    // on A.
    EXPECT_EQ(a1.GetComponentInParent<Recorder>(), a1.GetComponent<Recorder>());
    // The starting object counts too: Root, A, A1 and B make 4. With B inactive the default search
    // gives 3, and passing true brings B back in.
    EXPECT_EQ(copy->GetComponentsInChildren<Recorder>().size(), 4u);
    copy->GetTransform().Find("B")->GetGameObject().SetActive(false);
    EXPECT_EQ(copy->GetComponentsInChildren<Recorder>().size(), 3u);
    EXPECT_EQ(copy->GetComponentsInChildren<Recorder>(true).size(), 4u);
    EXPECT_EQ(&a1.GetTransform().Root(), &copy->GetTransform());
    // The template in the asset scene carries Recorders as well, yet the search answers with the
    // copy's root.
    EXPECT_EQ(FindObjectOfType<Recorder>(), copy->GetComponent<Recorder>());
    a1.SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr) << "finds skip inactive objects";
}

// Components that override only some of the frame callbacks, one through a base class.
class LateOnly : public Component {
public:
    CHOPPER_COMPONENT(LateOnly)
    void LateUpdate() override { g_calls->push_back("LateUpdate"); }
};
// Overrides LateUpdate a second time and calls the base version, so one frame logs both lines, and
// adds a FixedUpdate that its base lacks.
class FixedAndLate final : public LateOnly {
public:
    CHOPPER_COMPONENT(FixedAndLate)
    void FixedUpdate() override { g_calls->push_back("FixedUpdate"); }
    void LateUpdate() override {
        LateOnly::LateUpdate();
        g_calls->push_back("LateUpdate again");
    }
};

TEST_F(LifecycleTest, EveryFrameReachesTheCallbacksAComponentOverridesAndOnlyThose) {
    GameObject::Create("L")->AddComponent<LateOnly>();
    GameObject::Create("F")->AddComponent<FixedAndLate>();
    for (int frame = 0; frame < 3; ++frame) {
        StepFrames(1, 0.02f);
        // The first LateUpdate is L's, the other two entries are F's base call and its own
        // addition. At 0.02 s a frame, FixedUpdate appears once each time, and three rounds show
        // that the set of callbacks stays the same after the first frame.
        EXPECT_THAT(Take(), ElementsAre("FixedUpdate", "LateUpdate", "LateUpdate", "LateUpdate again"))
            << "frame " << frame;
    }
}

class Thrower final : public Component {
public:
    CHOPPER_COMPONENT(Thrower)
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, ACallbackThatThrowsEndsOnlyThatCallback) {
    // T is created before X, so the test covers a throw that comes ahead of another object's
    // update. The exception is counted as one error, and X.Update still runs in the same frame.
    GameObject::Create("T")->AddComponent<Thrower>();
    GameObject::Create("X")->AddComponent<Recorder>();
    StepFrames(1);
    EXPECT_EQ(ErrorCount(), 1);
    EXPECT_THAT(Take(), testing::Contains("X.Update"));
}

}  // namespace
