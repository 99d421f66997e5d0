// UI authored in content: widgets calling methods by name, and broken calls.
#include "UiFixture.h"
#include "engine/core/ContentError.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/UiCall.h"

namespace {

using namespace engine;
using ui_testing::UiTest;

// Loads scenes whose widgets name the methods they call, and checks that the calls arrive or that
// the load fails. CallCounter records what arrives. The fixture registers it and its two methods
// before a scene is loaded, because authored calls are looked up by name.
class CallCounter final : public Component {
public:
    CHOPPER_COMPONENT(CallCounter)
    void OnClickStartButton() { ++clicks; }
    void OnDropdownChanged(Dropdown& dropdown) { values.push_back(dropdown.Value()); }
    int clicks = 0;
    std::vector<int> values;
};

class UiContentTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        TypeRegistry::Instance().RegisterComponent<CallCounter>();
        UiMethods::Register<CallCounter>("OnClickStartButton", &CallCounter::OnClickStartButton);
        UiMethods::Register<CallCounter, Dropdown>("OnDropdownChanged", &CallCounter::OnDropdownChanged);
    }
};

TEST_F(UiContentTest, AuthoredCallsReachTheirMethods) {
    GetEngine().LoadSceneNow("UiCalls");
    StepFrames(1);
    auto* counter = FindObjectOfType<CallCounter>();
    ASSERT_NE(counter, nullptr);
    Tap({0, -600});
    Tap({190, -650});  // near the right edge, above the rounded corner
    Tap({199, -674});  // in the corner cut-off: no click
    EXPECT_EQ(counter->clicks, 2);
    // The method is handed the dropdown and reads its value when called, so the 1 recorded below
    // shows that the new value is stored before the call goes out.
    FindObjectOfType<Dropdown>()->SetValue(1);
    EXPECT_EQ(counter->values, std::vector<int>{1});
}

TEST_F(UiContentTest, ACallToAnUnknownMethodIsAContentError) {
    try {
        GetEngine().LoadSceneNow("UiBadCall");
        // Reached only if the load does not throw; an exception of another type passes the catch
        // and fails the test by itself.
        FAIL() << "loaded";
    } catch (const ContentError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Canvas/Button [Button]._onClick[0]._method"), std::string::npos) << message;
        EXPECT_NE(message.find("OnClickNothing"), std::string::npos) << message;
    }
}

}  // namespace
