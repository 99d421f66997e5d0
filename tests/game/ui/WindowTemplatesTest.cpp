// The shipped window templates: every caption translated in every language and fitting
// its box, and every control inside the safe area on phones from 9:16 to 9:21.
#include <gmock/gmock.h>

#include "BuildWindowFixture.h"
#include "engine/core/Screen.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/InGameEvents.h"
#include "game/ui/LocalizedText.h"

namespace {

using namespace game;

class WindowTemplatesTest : public ui_test::BuildWindowTest {
protected:
    void TearDown() override {
        engine::Screen::SetSize(540, 1170);
        engine::Screen::ClearSafeArea();
        BuildWindowTest::TearDown();
    }
    // Both windows fully shown, the build window with the tutorial's buttons and its reset.
    void OpenBoth() {
        Open(true);
        DragWeapon(0, {Chip(3)});
        InGameEvents::Trigger(GameEventType::LevelStartButtonPressed);  // shows the playing window
        manager->SetWindowVisible(WindowType::BuildPhase, true, 0.0f, 0.0f);
        for (auto* hint : ui->GetComponentsInChildren<engine::Transform>(true)) {
            if (hint->GetGameObject().Name() == "SteeringHint" ||
                hint->GetGameObject().Name() == "BossCaption")
                hint->GetGameObject().SetActive(true);
        }
        StepFrames(2);
    }
};

TEST_F(WindowTemplatesTest, EveryCaptionIsTranslatedInEveryLanguageAndFitsItsBox) {
    for (const std::string& language : engine::Localization::Languages()) {
        ASSERT_TRUE(engine::Localization::SetCurrentLanguage(language));
        EXPECT_TRUE(engine::Localization::HasTerm("Generic/Level")) << language;
        OpenBoth();
        for (const LocalizedText* caption : ui->GetComponentsInChildren<LocalizedText>(true))
            EXPECT_TRUE(engine::Localization::HasTerm(caption->Term()))
                << language << ": " << caption->Term();
        for (const engine::Text* text : ui->GetComponentsInChildren<engine::Text>()) {
            EXPECT_LE(text->PreferredWidth(), text->GetRectTransform().RectWidth() + 1.0f)
                << language << ": '" << text->GetText() << "' in " << text->GetGameObject().Name();
        }
        Close();
    }
}

TEST_F(WindowTemplatesTest, EveryControlAndCaptionStaysInsideTheSafeAreaFromNineBySixteenToNineByTwentyOne) {
    for (const int height : {960, 1170, 1260}) {
        engine::Screen::SetSize(540, height);
        // A notch at the top and a home bar at the bottom.
        const engine::ScreenRect safe{0.0f, 34.0f, 540.0f, static_cast<float>(height) - 34.0f - 44.0f};
        engine::Screen::SetSafeArea(safe);
        OpenBoth();
        std::vector<const engine::GameObject*> parts;
        for (const engine::Button* button : ui->GetComponentsInChildren<engine::Button>())
            parts.push_back(&button->GetGameObject());
        for (const engine::Text* text : ui->GetComponentsInChildren<engine::Text>())
            parts.push_back(&text->GetGameObject());
        ASSERT_GE(parts.size(), 12u);
        for (const engine::GameObject* part : parts) {
            // The windows still hidden wait out of place for their entry; EndWindowsTest
            // checks them as they are shown.
            if (engine::GroupAlpha(*part) == 0.0f) continue;
            engine::Vector3 corners[4];
            part->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
            EXPECT_GE(corners[0].x, safe.x - 0.5f) << height << " " << part->Name();
            EXPECT_GE(corners[0].y, safe.y - 0.5f) << height << " " << part->Name();
            EXPECT_LE(corners[2].x, safe.x + safe.width + 0.5f) << height << " " << part->Name();
            EXPECT_LE(corners[2].y, safe.y + safe.height + 0.5f) << height << " " << part->Name();
        }
        Close();
    }
}

}  // namespace
