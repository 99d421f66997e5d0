// The coin counter: the balance when enabled, counting up, and its ripples.
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "game/chopper/FieldSetter.h"
#include "game/save/SaveDataManager.h"
#include "game/ui/StoredCoinArea.h"

namespace {

using namespace game;

// Puts a coin counter together from an icon and a label, then steps time and reads the label's
// text and the objects' scales. Enabling the area or calling Refresh copies the stored balance
// into the label; between those moments the label may differ from the record, and counting works
// on the number shown. Tests start from a stored balance of 170 with the area still inactive, so
// each has to enable it first.
class StoredCoinAreaTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SaveDataManager::Instance()->Data().SetStoredCoin(170);
        area = engine::GameObject::Create("Coins");
        // The area stays inactive while it is assembled, because enabling the counter writes to
        // the label, and the references are only set at the end of SetUp.
        area->SetActive(false);
        area->AddComponent<engine::RectTransform>();
        engine::GameObject& icon = *engine::GameObject::Create("Icon");
        icon.GetTransform().SetParent(&area->GetTransform(), false);
        auto* iconRect = icon.AddComponent<engine::RectTransform>();
        engine::GameObject& label = *engine::GameObject::Create("Text");
        label.GetTransform().SetParent(&area->GetTransform(), false);
        label.AddComponent<engine::RectTransform>();
        text = label.AddComponent<engine::Text>();
        counter = area->AddComponent<StoredCoinArea>();
        EXPECT_TRUE(chopper_test::SetReference(*counter, "_coinImageRect", iconRect));
        EXPECT_TRUE(chopper_test::SetReference(*counter, "_coinText", text));
    }

    engine::GameObject* area = nullptr;
    engine::Text* text = nullptr;
    StoredCoinArea* counter = nullptr;
};

TEST_F(StoredCoinAreaTest, EnablingShowsTheStoredBalanceButLaterChangesWaitForARefresh) {
    area->SetActive(true);
    EXPECT_EQ(text->GetText(), "170");
    SaveDataManager::Instance()->Data().SetStoredCoin(200);
    EXPECT_EQ(text->GetText(), "170");
    area->SetActive(false);
    area->SetActive(true);
    EXPECT_EQ(text->GetText(), "200");
}

TEST_F(StoredCoinAreaTest, CountingUpWaitsForItsDelayThenRunsLinearlyAndCallsBack) {
    area->SetActive(true);
    SaveDataManager::Instance()->Data().SetStoredCoin(120);
    counter->Refresh();
    int completed = 0;
    // The arguments are the amount, the duration and the delay. Counting from 120, the label still
    // reads 120 at 0.45 s, about 145 at 1.0 s (half of the 1 s run after the 0.5 s delay), and 170
    // by 1.55 s.
    counter->IncrementalAnimation(50, 1.0f, 0.5f, [&] { ++completed; });
    StepSeconds(0.45f);
    EXPECT_EQ(text->GetText(), "120");
    StepSeconds(0.55f);
    EXPECT_NEAR(std::stoi(text->GetText()), 145, 2) << "half way, linear";
    StepSeconds(0.55f);
    EXPECT_EQ(text->GetText(), "170");
    EXPECT_EQ(completed, 1);
}

TEST_F(StoredCoinAreaTest, IncrementAddsToANumberAndLeavesAnythingElse) {
    area->SetActive(true);
    counter->Increment(30);
    EXPECT_EQ(text->GetText(), "200");
    // The whole text must be a number: "12a" may not be read as 12 and become 17. Both the instant
    // and the animated form have to leave such text exactly as it was.
    for (const char* shown : {"", "12a", "--"}) {
        text->SetText(shown);
        counter->Increment(5);
        counter->IncrementalAnimation(5, 0.1f, 0.0f);
        StepSeconds(0.2f);
        EXPECT_EQ(text->GetText(), shown);
    }
}

TEST_F(StoredCoinAreaTest, ARippleCalledAgainRestartsFromTheNormalScale) {
    area->SetActive(true);
    counter->RippleView();
    StepSeconds(0.05f);
    const float midway = area->GetTransform().LocalScale().x;
    EXPECT_GT(midway, 1.02f);
    counter->RippleView();
    // The scale is read before another frame runs, so the reset must happen inside the call.
    // Otherwise the second ripple would grow from the midway scale and overshoot.
    EXPECT_FLOAT_EQ(area->GetTransform().LocalScale().x, 1.0f);
    StepSeconds(0.1f);
    EXPECT_NEAR(area->GetTransform().LocalScale().x, StoredCoinArea::VIEW_RIPPLE_SCALE, 0.01f);
    // The ripple peaks about 0.1 s after the call and is back to normal by 0.25 s.
    StepSeconds(0.15f);
    EXPECT_NEAR(area->GetTransform().LocalScale().x, 1.0f, 1e-3f) << "there and back";

    counter->RippleIcon();
    // After this time the icon is at its peak, and the wide tolerance allows for the step not
    // landing exactly on it.
    StepSeconds(StoredCoinArea::ICON_RIPPLE_SECONDS);
    EXPECT_NEAR(counter->CoinImageRect()->GetTransform().LocalScale().x, StoredCoinArea::ICON_RIPPLE_SCALE,
                0.05f);
}

}  // namespace
