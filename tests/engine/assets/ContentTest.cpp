// Loading scenes and templates from content, instantiating with remapped references,
// cloning live objects, and the messages broken content gives.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/ContentError.h"
#include "engine/core/TypeRegistry.h"
#include "support/EngineTest.h"
#include "support/RunBinary.h"

namespace {

using namespace engine;
using testing::HasSubstr;
using testing_support::EngineTest;

// The order matters: Player is 0 and Enemy is 1, matching the positions of their names in
// EnumNames<Side> below. A new value needs a name at the same place there, and changes the range
// "0 to 1" that the EnumHigh case expects in its message.
enum class Side { Player, Enemy };

}  // namespace

// A specialization of an engine template cannot be declared inside an unnamed namespace, so that
// namespace is closed here and opened again afterwards. It stands above Linker, whose VisitFields
// hands a Side to Field.
template <>
struct engine::EnumNames<Side> {
    static const std::vector<std::string_view>& Get() {
        // Built at the first call and kept until the program ends, so the returned reference stays
        // valid. The views point at string literals, which live as long.
        static const std::vector<std::string_view> names = {"Player", "Enemy"};
        return names;
    }
};

namespace {

// Carries one field for each kind of value these tests read: text, references to a component and
// to an object, whole and fractional numbers, a vector, a colour, an enum and a list of
// references. The text given to Field is the key content must use, so the misspelt "_cuont" in
// BadKey is refused as not a field.
class Linker final : public Component {
public:
    CHOPPER_COMPONENT(Linker)
    void VisitFields(FieldVisitor& v) override {
        Field(v, "_label", _label);
        Field(v, "_other", _other);
        Field(v, "_self", _self);
        Field(v, "_count", _count);
        Field(v, "_speed", _speed);
        Field(v, "_offset", _offset);
        Field(v, "_tint", _tint);
        Field(v, "_side", _side);
        Field(v, "_links", _links);
        Field(v, "_prefab", _prefab);
    }
    void Awake() override { awoken = true; }

    std::string _label;
    Handle<Linker> _other;
    Handle<GameObject> _self;
    int32_t _count = 0;
    float _speed = 0.0f;
    Vector3 _offset{0.0f};
    Color _tint{1.0f};
    Side _side = Side::Player;
    std::vector<Handle<Linker>> _links;
    // Same type as _self but used for two kinds of target: a scene sets it to a template, which
    // stays shared, and the cloning test sets it to the live root, which is remapped to the clone.
    Handle<GameObject> _prefab;
    // Not passed to Field, so it is no content key; it shows a test whether Awake has run on this
    // copy.
    bool awoken = false;
};

// Refuses what it cannot work with when content sets it.
class Picky final : public Component {
public:
    CHOPPER_COMPONENT(Picky)
    void VisitFields(FieldVisitor& v) override { Field(v, "_count", _count); }
    // The message starts at the field's name because the loader puts the file, object and
    // component in front. A _count of -1 in Bad.json ends up as "Bad.json: Bad [Picky]._count:
    // must not be negative".
    void OnValidate() override {
        if (_count < 0) throw ContentError("_count: must not be negative");
    }
    int32_t _count = 0;
};

// Cannot work without what its references point at.
class Needy final : public Component {
public:
    CHOPPER_COMPONENT(Needy)
    void VisitFields(FieldVisitor& v) override {
        // With REQUIRED, a reference that content leaves out is refused at load, and the message
        // names the type it should refer to.
        Field(v, "_target", _target, REQUIRED);
        // On a list, REQUIRED covers both the list and its entries: an empty list "needs at least
        // one entry", and a null second entry is refused as _spares[1].
        Field(v, "_spares", _spares, REQUIRED);
    }
    Handle<GameObject> _target;
    std::vector<Handle<GameObject>> _spares;
};

// Names templates it builds only when it needs them.
class Deferring final : public Component {
public:
    CHOPPER_COMPONENT(Deferring)
    void VisitFields(FieldVisitor& v) override {
        Field(v, "_first", _first);
        Field(v, "_others", _others);
    }
    // A handle to the asset and not to its root object: the asset can exist unbuilt, and calling
    // Root() on it builds the tree. A Handle<GameObject> field such as Linker's _prefab points
    // straight at a built template.
    Handle<TemplateAsset> _first;
    std::vector<Handle<TemplateAsset>> _others;
};

// A plain struct with no base class and no registration: its own VisitFields lets it be an element
// of a visited list. Its fields take their place in error paths, as in TestTuning._rows[1]._speed.
struct TuningRow {
    std::string _name;
    float _speed = 1.0f;
    Handle<GameObject> _template;
    void VisitFields(FieldVisitor& v) {
        Field(v, "_name", _name);
        Field(v, "_speed", _speed);
        Field(v, "_template", _template);
    }
};

class TestTuning final : public Record {
public:
    CHOPPER_RECORD(TestTuning)
    void VisitFields(FieldVisitor& v) override {
        Field(v, "_health", _health);
        Field(v, "_rows", _rows);
    }
    float _health = 0.0f;
    std::vector<TuningRow> _rows;
};

class ContentTest : public EngineTest {
protected:
    // The types are registered before a test reads content, because content names them by text and
    // an unknown name is refused, as the BadType scene shows.
    void SetUp() override {
        EngineTest::SetUp();
        TypeRegistry::Instance().RegisterComponent<Linker>();
        TypeRegistry::Instance().RegisterComponent<Picky>();
        TypeRegistry::Instance().RegisterComponent<Needy>();
        TypeRegistry::Instance().RegisterComponent<Deferring>();
        TypeRegistry::Instance().RegisterRecord<TestTuning>();
    }
    AssetDatabase& Assets() { return *GetEngine().GetSystem<AssetDatabase>(); }
    // Precondition: the object at the path exists and carries a Linker, since both lookups are
    // dereferenced directly. An empty path means the root itself; others are child names below it,
    // such as "Right".
    static Linker& At(GameObject& root, const char* path) {
        GameObject& object = path[0] == '\0' ? root : root.GetTransform().Find(path)->GetGameObject();
        return *object.GetComponent<Linker>();
    }
};

TEST_F(ContentTest, ATemplateLoadsEveryKindOfField) {
    GameObject& pair = Assets().LoadTemplate("Test/Pair");
    Linker& root = At(pair, "");
    EXPECT_EQ(root._count, 3);
    EXPECT_FLOAT_EQ(root._speed, 1.5f);
    EXPECT_TRUE(Approximately(root._offset, Vector3(1.0f, 2.0f, 3.0f)));
    // The colour channel comes from one byte scaled to the range 0 to 1: 0x3D is 61, and 61 / 255
    // is about 0.239. The tolerance allows for float rounding.
    EXPECT_NEAR(root._tint.r, 0x3D / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(root._tint.a, 1.0f);
    EXPECT_EQ(root._side, Side::Enemy);
    EXPECT_EQ(root._links.size(), 2u);
    // Compares addresses, so the reference must lead to this very tree and not to an equal one.
    EXPECT_EQ(root._self.Get(), &pair);
    EXPECT_EQ(pair.Tag(), "Player");
    EXPECT_EQ(pair.Layer(), 13);
    EXPECT_FALSE(root.awoken) << "a template never runs";
    EXPECT_EQ(&Assets().LoadTemplate("Test/Pair"), &pair) << "loaded once, then cached";
}

TEST_F(ContentTest, InstancesPointIntoThemselvesAndNotIntoTheTemplate) {
    GameObject& original = Assets().LoadTemplate("Test/Pair");
    // Two copies of one template are made so that the checks can tell a reference into the copy
    // itself from one into the template or into the other copy.
    GameObject* first = Instantiate(original);
    GameObject* second = Instantiate(original);
    for (GameObject* copy : {first, second}) {
        Linker& root = At(*copy, "");
        EXPECT_TRUE(root.awoken);
        EXPECT_EQ(root._other.Get(), &At(*copy, "Right"));
        EXPECT_EQ(root._self.Get(), copy);
        EXPECT_EQ(root._links[0].Get(), &At(*copy, "Left"));
        // A reference between two children, neither of them the root, has to be remapped as well.
        EXPECT_EQ(At(*copy, "Left")._other.Get(), &At(*copy, "Right"));
        EXPECT_FALSE(copy->GetTransform().Find("Right")->GetGameObject().ActiveSelf());
        EXPECT_FALSE(At(*copy, "Right").awoken) << "inactive objects wait for activation";
    }
    EXPECT_NE(At(*first, "")._other.Get(), At(*second, "")._other.Get());
    // The child's own transform is copied along with its components: a turn of 90 degrees about Y.
    EXPECT_TRUE(
        Approximately(At(*first, "Right").GetTransform().LocalEulerAngles(), Vector3(0.0f, 90.0f, 0.0f)));
}

TEST_F(ContentTest, CloningALiveObjectCopiesItsCurrentFields) {
    // The label and reference are changed after this copy is made, so the clone can get them from
    // the live object alone and not from the cached template.
    GameObject* live = Instantiate(Assets().LoadTemplate("Test/Pair"));
    At(*live, "")._label = "changed at run time";
    At(*live, "")._prefab = live;  // a reference to the root itself is remapped too
    GameObject* clone = Instantiate(*live);
    EXPECT_EQ(At(*clone, "")._label, "changed at run time");
    EXPECT_EQ(At(*clone, "")._prefab.Get(), clone);
    EXPECT_EQ(At(*clone, "")._other.Get(), &At(*clone, "Right"));
}

TEST_F(ContentTest, AScenePlacesTemplateInstancesAndReachesResources) {
    GetEngine().LoadSceneNow("TestScene");
    GameObject* holder = GameObject::Find("Holder");
    GameObject* nested = GameObject::Find("Nested");
    // ASSERT and not EXPECT, because the lines below dereference both pointers.
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(nested, nullptr);
    EXPECT_TRUE(Approximately(nested->GetTransform().Position(), Vector3(0.0f, 5.0f, 0.0f)));
    Linker& holding = *holder->GetComponent<Linker>();
    // The target sits inside a template instance that the scene places, so it exists only after
    // that instance is built; the scene's references have to be resolved after that.
    EXPECT_EQ(holding._other.Get(), &At(*nested, "Left"));
    EXPECT_EQ(holding._prefab.Get(), &Assets().LoadTemplate("Test/Pair")) << "resources are not copied";
    EXPECT_TRUE(holding.awoken);
}

TEST_F(ContentTest, ATemplateInstanceSetsFieldsOfTheComponentsItsTemplateGaveIt) {
    GetEngine().LoadSceneNow("TemplateOverride");
    GameObject* nested = GameObject::Find("Nested");
    ASSERT_NE(nested, nullptr);
    // The order is part of what is checked: the component from the template comes first, the one
    // the scene adds comes second.
    const std::vector<Linker*> linkers = nested->GetComponents<Linker>();
    ASSERT_EQ(linkers.size(), 2u) << "the first entry sets the template's own, the second adds one";
    const Linker& root = *linkers[0];
    EXPECT_EQ(root._label, "changed");
    // An overriding entry can point out of the instance to another object of the scene, while the
    // links it leaves alone still point inside.
    EXPECT_EQ(root._other.Get(), GameObject::Find("Holder")->GetComponent<Linker>());
    EXPECT_EQ(root._count, 3) << "fields the entry leaves out keep the template's values";
    ASSERT_EQ(root._links.size(), 2u);
    EXPECT_EQ(root._links[0].Get(), &At(*nested, "Left")) << "references inside still point into the copy";
    EXPECT_EQ(linkers[1]->_label, "added");
    // Reads the cached tree that the instance was copied from. Had the override been written
    // there, later instances would start with "changed".
    EXPECT_EQ(At(Assets().LoadTemplate("Test/Pair"), "")._label, "root") << "the template is not changed";
}

TEST_F(ContentTest, RecordsLoadByNameWithRowsAndResources) {
    TestTuning* tuning = Resources::Load<TestTuning>("TestTuning");
    ASSERT_NE(tuning, nullptr);
    EXPECT_FLOAT_EQ(tuning->_health, 40.5f);
    ASSERT_EQ(tuning->_rows.size(), 2u);
    EXPECT_EQ(tuning->_rows[1]._name, "slow");
    EXPECT_FLOAT_EQ(tuning->_rows[0]._speed, 9.0f);
    EXPECT_EQ(tuning->_rows[1]._template.Get(), &Assets().LoadTemplate("Test/Pair"));
    EXPECT_EQ(Resources::Load<TestTuning>("TestTuning"), tuning) << "loaded once per engine";
    // A record that does not exist gives null, while one that exists but cannot be read throws, as
    // the next step shows.
    EXPECT_EQ(Resources::Load<TestTuning>("NoSuchRecord"), nullptr);
    try {
        Resources::Load<TestTuning>("BrokenTuning");
        ADD_FAILURE() << "a broken record loaded";
    } catch (const ContentError& error) {
        // The place is put together from the record type, the list index counted from 0 and the
        // field, so _rows[1] is the second row.
        EXPECT_THAT(error.what(),
                    HasSubstr("BrokenTuning.json: TestTuning._rows[1]._speed: expected a number"));
    }
}

TEST_F(ContentTest, BrokenContentNamesTheFileThePlaceAndTheProblem) {
    struct Case {
        const char* scene;
        // The parts are searched for one by one, so the wording between them can change without
        // failing the test.
        std::vector<const char*> expected;
    };
    const Case cases[] = {
        {"BadJson", {"BadJson.json", "not valid JSON"}},
        {"BadType", {"BadType.json", "A/B", "unknown component type 'NoSuchThing'"}},
        {"BadField", {"BadField.json", "A/B [Linker]._count", "expected a whole number, found text"}},
        {"BadRef", {"BadRef.json", "A [Linker]._other", "missing object 'A/Missing'"}},
        {"BadResource", {"BadResource.json", "A [Linker]._prefab", "Test/Missing"}},
        {"BadKey", {"BadKey.json", "A [Linker]._cuont", "not a field"}},
        {"BadEnum", {"BadEnum.json", "_side", "one of: Player, Enemy"}},
        {"BadPath", {"BadPath.json", "not a valid resource name"}},
        {"BadValue", {"BadValue.json", "A [Picky]._count: must not be negative"}},
        {"NoSuchScene", {"scene 'NoSuchScene' does not exist"}},
    };
    // One engine takes the scenes in turn, so a refused load must leave it able to try the next.
    // ADD_FAILURE records a scene that loads by mistake and lets the remaining cases run.
    for (const Case& c : cases) {
        try {
            GetEngine().LoadSceneNow(c.scene);
            ADD_FAILURE() << c.scene << " loaded without an error";
        } catch (const ContentError& error) {
            for (const char* part : c.expected)
                EXPECT_THAT(error.what(), HasSubstr(part)) << c.scene;
        }
    }
}

// Content the game must refuse by name instead of crashing, freezing or running out of
// memory on: each case is a template (or a record) written to a content folder of its own.
class ContentLimitsTest : public ContentTest {
protected:
    // Points the engine at a fresh folder that the tests fill later. The subfolders are made here
    // because an ofstream does not create missing folders.
    void ConfigureEngine(EngineOptions& options) override {
        _content = testing_support::MakeTempDir("chopper-content");
        std::filesystem::create_directories(_content + "/templates");
        std::filesystem::create_directories(_content + "/settings");
        options.contentPath = _content;
    }
    void TearDown() override {
        // The base tear-down goes first, so the content folder is still there while it runs.
        ContentTest::TearDown();
        std::filesystem::remove_all(_content);
    }
    void Write(const std::string& file, const std::string& text) const {
        // The stream is a temporary that closes at the end of this statement, so the whole text is
        // in the file before a load reads it.
        std::ofstream(_content + "/" + file) << text;
    }
    std::string _content;
};

// Takes raw JSON members, at least one, because a comma is already written before them. Raw text
// can carry numbers such as 1e400 that no C++ double could hold.
std::string Linked(const std::string& fields) {
    return R"({"object": {"name": "Root", "components": [{"type": "Linker", )" + fields + "}]}}";
}

// Wraps innermost in depth objects named L, each the sole child of the one before. Chain(2, "{}")
// gives L, L and an empty object, three levels in all; a depth of 0 gives innermost alone.
std::string Chain(int depth, const std::string& innermost) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += R"({"name": "L", "children": [)";
    text += innermost;
    for (int i = 0; i < depth; ++i)
        text += "]}";
    return text;
}

TEST_F(ContentLimitsTest, ContentOutsideWhatTheEngineTakesIsRefusedByName) {
    // 6000 children and their root make 6001 objects, past the limit of 5000. An empty {} is a
    // valid object and gets the name GameObject, which is why the message says Crowd/GameObject.
    std::string many = R"({"object": {"name": "Crowd", "children": [)";
    for (int i = 0; i < 6000; ++i)
        many += std::string(i == 0 ? "" : ",") + "{}";
    many += "]}}";
    // 30 objects named L and the empty one inside make 31 levels, within the limit of 48. The Deep
    // case hangs this below 20 more, and 20 + 31 = 51 is too deep although neither file is on its
    // own.
    Write("templates/Tall.json", R"({"object": )" + Chain(30, "{}") + "}");
    struct Case {
        const char* name;
        std::string text;
        std::vector<const char*> expected;
    };
    // The numbers are picked for the stage that must refuse them. 1e400 does not fit a double, so
    // the JSON reader refuses it without naming a field; 1e39 fits a double but not a float, whose
    // largest value is about 3.4e38, so the field is named. 18446744073709551611 is 2^64 - 5 and
    // would wrap to -5 if merely cast, and layer 4294967296 is 2^32, which cut to 32 bits would
    // pass as layer 0.
    const std::vector<Case> cases = {
        {"NameNumber",
         R"({"object": {"name": 5}})",
         {"NameNumber.json: objects: name must be text, not a number"}},
        {"Overflow",
         Linked(R"("_speed": 1e400)"),
         {"Overflow.json: not valid JSON: number overflow", "1e400"}},
        {"PastFloat",
         Linked(R"("_speed": 1e39)"),
         {"Root [Linker]._speed: is beyond the range of a 32-bit number"}},
        {"PastInt", Linked(R"("_count": 18446744073709551611)"), {"Root [Linker]._count: is out of range"}},
        {"EnumHigh",
         Linked(R"("_side": 99)"),
         {"Root [Linker]._side: 99 is not a value of its kind (0 to 1)"}},
        {"EnumLow", Linked(R"("_side": -1)"), {"Root [Linker]._side: -1 is not a value of its kind"}},
        {"Massless",
         R"({"object": {"name": "B", "components": [{"type": "Rigidbody", "_mass": 0}]}})",
         {"Massless.json: B [Rigidbody]._mass: must be from 0.001 to 100000, not 0"}},
        {"Negative",
         R"({"object": {"name": "B", "components": [{"type": "Rigidbody", "_mass": -2}]}})",
         {"B [Rigidbody]._mass: must be from"}},
        {"Heavy",
         R"({"object": {"name": "B", "components": [{"type": "Rigidbody", "_mass": 1e38}]}})",
         {"B [Rigidbody]._mass: must be from"}},
        {"Flags",
         R"({"object": {"name": "B", "components": [{"type": "Rigidbody", "_constraints": 1}]}})",
         {"B [Rigidbody]._constraints: 1 is not a value of its kind"}},
        {"Faraway",
         R"({"object": {"name": "F", "position": [1e39, 0, 0]}})",
         {"Faraway.json: F: position holds a number beyond the range of a 32-bit number"}},
        {"Layer",
         R"({"object": {"name": "F", "layer": 4294967296}})",
         {"F: layer must be a whole number from 0 to 31"}},
        {"Nested",
         R"({"object": )" + Chain(20000, "{}") + "}",
         {"Nested.json: L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L", "/L/L/L/L: nested deeper than 64 levels"}},
        {"DeepField",
         Linked(R"("_links": )" + std::string(100, '[') + std::string(100, ']')),
         {"DeepField.json: Root [Linker]._links[0][0][0]", "[0][0]: nested deeper than 64 levels"}},
        {"Unset",
         R"({"object": {"name": "N", "components": [{"type": "Needy", "_spares": [{"path": "."}]}]}})",
         {"Unset.json: N [Needy]._target: is required (a reference to GameObject)"}},
        {"NoSpares",
         R"({"object": {"name": "N", "components": [{"type": "Needy", "_target": {"path": "."}, "_spares": []}]}})",
         {"N [Needy]._spares: needs at least one entry"}},
        {"NullSpare",
         R"({"object": {"name": "N", "components": [{"type": "Needy", "_target": {"path": "."},
                                                      "_spares": [{"path": "."}, null]}]}})",
         {"N [Needy]._spares[1]: is required"}},
        {"Crowd", many, {"Crowd.json: Crowd/GameObject: the file builds more than 5000 objects"}},
        {"Deep",
         R"({"object": )" + Chain(20, R"({"name": "Top", "template": "Tall"})") + "}",
         {"Deep.json", "Top: template 'Tall' here hangs objects deeper than 48 levels"}},
    };
    // Every file is written before the first load, and Tall was written above, so the order of the
    // cases does not matter even where one template names another.
    for (const Case& c : cases)
        Write("templates/" + std::string(c.name) + ".json", c.text);
    for (const Case& c : cases) {
        // Adds the case's name to a failure inside this scope, as the message checks do not carry
        // it themselves.
        SCOPED_TRACE(c.name);
        try {
            Assets().LoadTemplate(c.name);
            ADD_FAILURE() << "loaded without an error";
        } catch (const ContentError& error) {
            for (const char* part : c.expected)
                EXPECT_THAT(error.what(), HasSubstr(part));
        }
    }
}

TEST_F(ContentLimitsTest, ASettingOutsideItsRangeIsRefusedAndOneInsideLoads) {
    // The largest 32-bit whole number passes the check that a field's type makes, so it is the
    // setting's own range that refuses it.
    Write("settings/Frozen.json", R"({"type": "PhysicsSetting", "_solverIterations": 2147483647})");
    Write("settings/Firm.json",
          R"({"type": "PhysicsSetting", "_solverIterations": 100, "_gravity": [0, -1000, 0]})");
    // The same range check on a component in a template. The message names the object, Burst, and
    // not just the file, Stuck.
    Write("templates/Stuck.json",
          R"({"object": {"name": "Burst", "components": [{"type": "ParticleSystem", "_duration": 0}]}})");
    EXPECT_THAT([&] { Assets().LoadRecord("Frozen"); },
                testing::ThrowsMessage<ContentError>(HasSubstr(
                    "Frozen.json: PhysicsSetting._solverIterations: must be from 1 to 100, not 2147483647")));
    EXPECT_NO_THROW(Assets().LoadRecord("Firm")) << "the ends of a range are inside it";
    EXPECT_THAT([&] { Assets().LoadTemplate("Stuck"); },
                testing::ThrowsMessage<ContentError>(
                    HasSubstr("Burst [ParticleSystem]._duration: must be from 0.001")));
}

// A template named by a TemplateAsset field costs only its name's check at load; it is
// built when first used, once for every copy, and a broken one is refused then by file,
// object and field, as it would have been at load.
TEST_F(ContentLimitsTest, ADeferredTemplateIsBuiltAtItsFirstUseAndRefusedThenWhenBroken) {
    Write("templates/Good.json",
          R"({"object": {"name": "Good", "components": [{"type": "Picky", "_count": 3}]}})");
    Write("templates/Bad.json",
          R"({"object": {"name": "Bad", "components": [{"type": "Picky", "_count": -1}]}})");
    Write(
        "templates/Holder.json",
        R"({"object": {"name": "Holder", "components": [{"type": "Deferring", "_first": {"resource": "Good"},
              "_others": [{"resource": "Bad"}]}]}})");
    // No Gone.json is written: this template names something that does not exist, unlike Holder,
    // whose Bad exists but cannot be built.
    Write(
        "templates/Dangling.json",
        R"({"object": {"name": "Dangling", "components": [{"type": "Deferring", "_first": {"resource": "Gone"}}]}})");

    GameObject& holder = Assets().LoadTemplate("Holder");
    const Deferring& deferring = *holder.GetComponent<Deferring>();
    // The handles are already set although nothing is built yet. The size is tested before the
    // entry is read, so a wrong list stops the test here.
    ASSERT_TRUE(deferring._first && deferring._others.size() == 1 && deferring._others[0]);
    // Has to come before the first call of Root(), which builds the tree and would change the
    // answer.
    EXPECT_FALSE(deferring._first->IsBuilt());
    EXPECT_FALSE(deferring._others[0]->IsBuilt()) << "a broken template passes the load unread";

    const GameObject* copy = Instantiate(holder);
    EXPECT_EQ(copy->GetComponent<Deferring>()->_first.Get(), deferring._first.Get())
        << "copies share the asset";
    // The first use: Root() reads Good.json now, through the template's own handle, although a
    // copy of Holder exists by this time.
    EXPECT_EQ(deferring._first->Root().GetComponent<Picky>()->_count, 3);
    EXPECT_EQ(&deferring._first->Root(), &Assets().LoadTemplate("Good")) << "one tree, however it is reached";

    // The error names the template that was asked for as well as the file, object and field at
    // fault, since the build happens far from the load that named it.
    EXPECT_THAT(
        [&] { deferring._others[0]->Root(); },
        testing::ThrowsMessage<ContentError>(testing::AllOf(
            HasSubstr("template 'Bad'"), HasSubstr("Bad.json: Bad [Picky]._count: must not be negative"))));
    // A name with no file behind it is refused when the holder loads, not at first use, because
    // the name's check is made then.
    EXPECT_THAT([&] { Assets().LoadTemplate("Dangling"); },
                testing::ThrowsMessage<ContentError>(testing::AllOf(
                    HasSubstr("Dangling.json: Dangling [Deferring]._first"), HasSubstr("'Gone'"))));
}

}  // namespace
