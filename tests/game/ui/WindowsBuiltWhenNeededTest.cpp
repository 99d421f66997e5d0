// The windows the first frames of a level do not show are built by the window manager when
// first needed, on the shipped main scene: each in its drawing place, once, and behaving as
// one built with the scene (the result window still names the level played and shows the
// balance from before its reward, though the level lifecycle counts the clear first).
#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <utility>

#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/InGameEvents.h"
#include "game/flow/GameManager.h"
#include "game/save/SaveDataManager.h"
#include "game/ui/UIManager.h"
#include "support/game/ShippedContentTest.h"

namespace {

using namespace game;

// Runs a call once from its first Update: inside a frame, before that frame's tweens.
class CallInUpdate final : public engine::Component {
public:
    CHOPPER_COMPONENT(CallInUpdate)
    void Update() override {
        if (call) std::exchange(call, nullptr)();
    }
    std::function<void()> call;
};

class WindowsBuiltWhenNeededTest : public testing_support::ShippedContentTest {
protected:
    void Launch(int clearCount = 0, int storedCoin = 0) {
        GetEngine().LoadSceneNow("Launch");
        StepSeconds(1.5f);
        SaveData& data = SaveDataManager::Instance()->Data();
        data.SetClearCount(clearCount);
        data.SetStoredCoin(storedCoin);
        GameManager::ReloadMainScene();
        StepSeconds(1.5f);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().Name(), "Main");
        manager = engine::FindObjectOfType<UIManager>();
        ASSERT_NE(manager, nullptr);
    }
    static engine::GameObject& Find(const std::string& path) { return FindInScene(path); }
    static const std::string& TextOf(const std::string& path) {
        return Find(path).GetComponent<engine::Text>()->GetText();
    }
    static engine::RectTransform& Rect(const std::string& path) {
        return *Find(path).GetComponent<engine::RectTransform>();
    }
    // The managed windows under the UI root, in drawing order.
    static std::vector<std::string> ManagedWindows() {
        static const std::set<std::string> MANAGED = {"BuildPhaseWindow",  "PlayingWindow", "ResultWindow",
                                                      "FailedWindow",      "SettingWindow", "SkinShopWindow",
                                                      "DebugButtonWindow", "DebugWindow"};
        std::vector<std::string> names;
        for (const engine::Transform* child : Find("UI").GetTransform().Children())
            if (MANAGED.contains(child->GetGameObject().Name()))
                names.push_back(child->GetGameObject().Name());
        return names;
    }
    static std::vector<int> BuiltPilots() {
        std::vector<int> built;
        const engine::Transform& places =
            *engine::GameObject::FindWithTag("SkinDisplay")->GetTransform().Find("Models/CharModels");
        for (int i = 0; i < places.ChildCount(); ++i)
            if (places.GetChild(i)->ChildCount() > 0) built.push_back(i);
        return built;
    }

    UIManager* manager = nullptr;
};

TEST_F(WindowsBuiltWhenNeededTest, EachIsBuiltOnceWhenFirstNeededAndTakesItsDrawingPlace) {
    Launch();
    for (const WindowType type : {WindowType::Setting, WindowType::SkinShop, WindowType::Result,
                                  WindowType::Failed, WindowType::DebugMenu})
        EXPECT_FALSE(manager->IsWindowBuilt(type)) << static_cast<int>(type);
    EXPECT_TRUE(BuiltPilots().empty()) << "no preview has been shown";
    EXPECT_THAT(ManagedWindows(),
                testing::ElementsAre("BuildPhaseWindow", "PlayingWindow", "DebugButtonWindow"));

    // Out of their drawing order: the shop, the popup, then the level's end windows.
    manager->SetWindowVisible(WindowType::SkinShop, true, 0.0f, 0.0f);
    StepFrames(2);
    EXPECT_FLOAT_EQ(Find("UI/SkinShopWindow").GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_THAT(BuiltPilots(), testing::ElementsAre(0)) << "only the chosen skin's pilot";
    manager->SetWindowVisible(WindowType::SkinShop, false, 0.0f, 0.0f);
    manager->SetWindowVisible(WindowType::Setting, true, 0.3f, 0.0f);
    StepSeconds(0.5f);
    engine::GameObject* settings = &Find("UI/SettingWindow");
    EXPECT_FLOAT_EQ(settings->GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Find("UI/SettingWindow/SafeArea/Popup").GetTransform().LocalScale().x, 1.0f);
    InGameEvents::Trigger(GameEventType::LevelStartButtonPressed);
    EXPECT_TRUE(manager->IsWindowBuilt(WindowType::Result)) << "at the start press";
    InGameEvents::Trigger(GameEventType::PlayerDeath);
    EXPECT_TRUE(manager->IsWindowBuilt(WindowType::Failed)) << "as the pilot dies, before it shows";
    EXPECT_THAT(ManagedWindows(),
                testing::ElementsAre("BuildPhaseWindow", "PlayingWindow", "ResultWindow", "FailedWindow",
                                     "SettingWindow", "SkinShopWindow", "DebugButtonWindow"));

    manager->SetWindowVisible(WindowType::Setting, false, 0.0f, 0.0f);
    manager->SetWindowVisible(WindowType::Setting, true, 0.0f, 0.0f);
    StepFrames(2);
    EXPECT_EQ(&Find("UI/SettingWindow"), settings) << "built once";
    EXPECT_EQ(ManagedWindows().size(), 7u);
}

// The level lifecycle counts the clear before the window manager hears the last phase
// end: a result window built then would name the next level and show the new balance.
TEST_F(WindowsBuiltWhenNeededTest, TheResultWindowNamesTheLevelPlayedAndCountsFromTheOldBalance) {
    Launch(2, 120);
    InGameEvents::Trigger(GameEventType::LevelStartButtonPressed);
    StepFrames(1);
    InGameEvents::Trigger(GameEventType::LastPhaseEnded);
    EXPECT_EQ(SaveDataManager::Instance()->Data().ClearCount(), 3);
    EXPECT_EQ(SaveDataManager::Instance()->Data().StoredCoin(), 170) << "credited once";
    EXPECT_EQ(TextOf("UI/ResultWindow/SafeArea/Header/Plate/LevelCaption"), "Level 3");
    EXPECT_EQ(TextOf("UI/ResultWindow/SafeArea/Coins/Amount"), "120");

    engine::RectTransform& header = Rect("UI/ResultWindow/SafeArea/Header");
    const float height = header.RectHeight();
    EXPECT_FLOAT_EQ(header.AnchoredPosition().y, height) << "waits above the top";
    InGameEvents::Trigger(GameEventType::PlayerReachLevelFinishPos);
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(Find("UI/ResultWindow").GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_NEAR(header.AnchoredPosition().y, 0.3f * height, 0.01f);
}

// Asked for before their moment (a tester's tool, a test), the end windows are built at
// once and still behave as if built with the scene: one reward, entries from their places.
TEST_F(WindowsBuiltWhenNeededTest, AnEndWindowAskedForEarlyIsCreditedOnceAndEntersFromItsPlace) {
    Launch(0, 120);
    InGameEvents::Trigger(GameEventType::LastPhaseEnded);  // no start press: built during the event
    EXPECT_EQ(SaveDataManager::Instance()->Data().StoredCoin(), 170);
    EXPECT_EQ(TextOf("UI/ResultWindow/SafeArea/Coins/Amount"), "120");

    // Built at a call made inside a frame, the window starts the next frame: its entry waits.
    engine::GameObject::Create("Caller")->AddComponent<CallInUpdate>()->call = [this] {
        manager->SetWindowVisible(WindowType::Failed, true, 0.3f, 0.0f);
    };
    StepSeconds(1.5f);
    engine::RectTransform& header = Rect("UI/FailedWindow/SafeArea/Header");
    EXPECT_NEAR(header.AnchoredPosition().y, 0.3f * header.RectHeight(), 0.01f) << "settled from above";
    EXPECT_FLOAT_EQ(Find("UI/FailedWindow").GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
}

}  // namespace
