// Map fields survive copying, keys and nested rows alike.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

// Not a component: it describes itself through a plain, non-virtual VisitFields, which is how the
// visitor gets inside the map's values.
struct Row {
    int32_t count = 0;
    std::vector<std::string> names;
    void VisitFields(FieldVisitor& v) {
        Field(v, "Count", count);
        Field(v, "Names", names);
    }
};

class Catalog final : public Component {
public:
    CHOPPER_COMPONENT(Catalog)
    void VisitFields(FieldVisitor& v) override { Field(v, "_rows", rows); }
    std::map<std::string, Row> rows;
};

class MapFieldTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TypeRegistry::Instance().RegisterComponent<Catalog>();
    }
};

TEST_F(MapFieldTest, InstantiateCopiesEveryEntry) {
    GameObject* original = GameObject::Create("Catalog");
    auto* catalog = original->AddComponent<Catalog>();
    catalog->rows["b"] = {2, {"x", "y"}};
    // A row with an empty list is copied as an entry too. Keys go in as b, then a, but the map
    // sorts them, so the checks look rows up by key.
    catalog->rows["a"] = {1, {}};

    GameObject* copy = Instantiate(*original);
    const auto& rows = copy->GetComponent<Catalog>()->rows;
    // Must hold before the lookups, because at() throws on a missing key.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at("a").count, 1);
    EXPECT_EQ(rows.at("b").count, 2);
    EXPECT_EQ(rows.at("b").names, (std::vector<std::string>{"x", "y"}));
}

}  // namespace
