// The skin shop and its preview on the shipped templates: the paged grid built from the
// catalog and the save record, locked cells, choosing a skin (saved, announced and shown
// still in the preview), the tabs, the turntable, the reward window, and the build
// window's switchable shop button.
#include <gmock/gmock.h>

#include <cmath>

#include "BuildWindowFixture.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/characters/CharacterCore.h"
#include "game/chopper/Chopper.h"
#include "game/chopper/FieldSetter.h"
#include "game/core/InGameEvents.h"
#include "game/save/SaveDataManager.h"
#include "game/settings/GameSetting.h"
#include "game/ui/skins/CharSkinTab.h"
#include "game/ui/skins/SkinDisplay.h"
#include "game/ui/skins/SkinRewardWindowHandler.h"
#include "game/ui/skins/SkinShopWindowHandler.h"
#include "support/PngSummary.h"

namespace {

using namespace game;
using engine::GameObject;

// Presses the shop's cells, tabs and buttons and reads the outcome in the save record, in the
// shop's own objects and among the models on the preview stage. SetUp creates the display, opens
// the build window and then builds the shop hidden; opening the shop reads the save record, so
// tests edit the record first. Choosing a skin writes the record and sends SkinChanged, and the
// preview switches to the model with the same index. ActiveChildren returns the indices of the
// active direct children, so a stage showing only skin 2 gives a list holding just 2.
std::vector<int> ActiveChildren(const engine::Transform& parent) {
    std::vector<int> active;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        if (parent.GetChild(i)->GetGameObject().ActiveSelf()) active.push_back(i);
    }
    return active;
}

// Counts the SkinChanged events sent while the component lives. It subscribes in Awake and must
// dispose of the subscription in OnDestroy, or the event source could call a counter that is gone.
class SkinChangeCounter final : public engine::Component, public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(SkinChangeCounter)
    void Awake() override { InGameEvents::Subscribe(this); }
    void OnDestroy() override { InGameEvents::Dispose(this); }
    // The comparison binds tighter than the conditional, so this adds 1 for SkinChanged and 0 for
    // other event types.
    void OnTriggerEvent(GameEventType type) override { count += type == GameEventType::SkinChanged ? 1 : 0; }
    int count = 0;
};

class SkinShopTest : public ui_test::BuildWindowTest {
protected:
    void SetUp() override {
        // The content is chosen before the base SetUp runs, and the display exists before a window
        // is opened or the shop is built.
        UseShippedContent();
        BuildWindowTest::SetUp();
        display = engine::Instantiate(engine::Resources::Database().LoadTemplate("Skins/SkinDisplay"))
                      ->GetComponent<SkinDisplay>();
        Open(false);
        BuildShop();
    }
    // The manager builds the shop when it is first shown; built now, it waits hidden.
    void BuildShop() {
        // Both pointers belong to the window built here. After Close and a new Open they must be
        // fetched again by another call, as the last test does.
        shopObject = manager->BuildWindow(WindowType::SkinShop);
        shop = shopObject->GetComponent<SkinShopWindowHandler>();
    }
    SaveData& Save() { return SaveDataManager::Instance()->Data(); }
    // Child i of this transform is the place of character skin i, which is why the tests compare
    // child indices directly with skin indices.
    engine::Transform& CharModels() { return *display->GetTransform().Find("Models/CharModels"); }
    CharSkinTab& Tab() { return *Part("CharTabButton").GetComponent<CharSkinTab>(); }
    // Paths are relative to SafeArea. The Backdrop lies outside it and has to be looked up from
    // shopObject itself.
    GameObject& Part(const std::string& path) {
        return shopObject->GetTransform().Find("SafeArea/" + path)->GetGameObject();
    }
    float Height(const std::string& path) {
        return Part(path).GetComponent<engine::RectTransform>()->RectHeight();
    }
    bool Pressable(const std::string& path) {
        return Part(path).GetComponent<engine::Button>()->Interactable();
    }
    // With both times zero there is no fade to wait for, so one frame is enough before a test
    // reads the window.
    void OpenShop() {
        manager->SetWindowVisible(WindowType::SkinShop, true, 0.0f, 0.0f);
        StepFrames(1);
    }
    void CloseShop() {
        shop->OnClickCloseButton();
        StepFrames(1);
    }

    SkinDisplay* display = nullptr;
    GameObject* shopObject = nullptr;
    SkinShopWindowHandler* shop = nullptr;
};

TEST_F(SkinShopTest, TheCatalogMatchesTheModelsOfEveryChopperAndOfThePreview) {
    const SkinSetting& catalog = *GameSetting::Skin();
    ASSERT_GE(catalog.CharSkins().size(), 6u);
    // One saved index picks both the catalog entry and the child to show, so the counts must agree
    // on the preview and on each chopper. A skin added to the catalog alone would have no model to
    // show.
    EXPECT_EQ(CharModels().ChildCount(), static_cast<int>(catalog.CharSkins().size()));
    for (const CharSkinInfo& skin : catalog.CharSkins())
        EXPECT_NE(skin.ShopUnlockedImage(), nullptr) << skin.SkinID();
    for (const char* name :
         {"Player1", "Player2", "Player3", "EnemyTutorial", "Enemy1", "Enemy2", "Boss1", "Boss2"}) {
        // The template itself is inspected and not instantiated, so no chopper starts running in
        // the scene.
        const GameObject& root = engine::Resources::Database().LoadTemplate(std::string("Choppers/") + name);
        EXPECT_EQ(root.GetTransform().Find("Cockpit/CharSkins")->ChildCount(),
                  static_cast<int>(catalog.CharSkins().size()))
            << name;
        EXPECT_EQ(root.GetTransform().Find("Cockpit/Skins")->ChildCount(),
                  static_cast<int>(catalog.CockpitSkins().size()))
            << name;
    }
    const GameObject& chip = engine::Resources::Database().LoadTemplate("Chopper/BodyChip");
    EXPECT_EQ(chip.GetTransform().Find("Skins")->ChildCount(), static_cast<int>(catalog.BodySkins().size()));
}

TEST_F(SkinShopTest, TheDisplayStartsDarkWithNoModelAndTheShopLightsItWithTheChosenSkinHeldStill) {
    StepFrames(1);
    EXPECT_FALSE(display->RenderCamera()->Enabled());
    EXPECT_TRUE(ActiveChildren(CharModels()).empty());
    EXPECT_EQ(display->RenderTexture()->Width(), 512);

    // The record is changed while the shop is hidden, since opening is what carries the saved
    // choice into the grid and the preview.
    Save().SetUnlockedCharSkins({0, 2});
    Save().SetCurrentCharSkinIndex(2);
    OpenShop();
    EXPECT_TRUE(display->RenderCamera()->Enabled());
    EXPECT_EQ(Part("Preview/SkinDisplay").GetComponent<engine::RawImage>()->Texture(),
              display->RenderTexture());
    EXPECT_THAT(ActiveChildren(CharModels()), testing::ElementsAre(2));
    EXPECT_EQ(shop->CurrentTabIndex(), 0);

    CloseShop();
    EXPECT_FALSE(display->RenderCamera()->Enabled());
    // Index -1 means no tab is selected. Closing resets to it, so the next opening selects tab 0
    // anew and rebuilds the grid instead of treating the tab as already chosen.
    EXPECT_EQ(shop->CurrentTabIndex(), -1);
}

// A level that never shows a preview builds no pilot on the stage: each is built in its
// place the first time it is shown, once.
TEST_F(SkinShopTest, TheDisplayBuildsEachPilotInItsPlaceTheFirstTimeItIsShown) {
    // Each place starts as an empty child and gets a child of its own when its pilot is built.
    // Counting those children finds the pilots built, whether or not they are shown.
    const auto pilotsBuilt = [this] {
        std::vector<int> built;
        for (int i = 0; i < CharModels().ChildCount(); ++i)
            if (CharModels().GetChild(i)->ChildCount() > 0) built.push_back(i);
        return built;
    };
    EXPECT_TRUE(pilotsBuilt().empty());
    display->SetSkinModel(SkinType::Character, 2, false);
    // Only the turning flag differs from the call before, so the pilot already in place must be
    // reused and not built a second time.
    display->SetSkinModel(SkinType::Character, 2, true);
    EXPECT_THAT(pilotsBuilt(), testing::ElementsAre(2));
    EXPECT_EQ(CharModels().GetChild(2)->ChildCount(), 1) << "once";
    const engine::Transform& pilot = *CharModels().GetChild(2)->GetChild(0);
    EXPECT_EQ(pilot.GetGameObject().Name(), "PilotAce");
    EXPECT_TRUE(pilot.GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(pilot.LocalPosition(), engine::Vector3(0.0f));
    display->SetSkinModel(SkinType::Character, 1, false);
    // Showing skin 1 builds its pilot but keeps pilot 2, so the built list grows to 1 and 2 while
    // only place 1 is active.
    EXPECT_THAT(pilotsBuilt(), testing::ElementsAre(1, 2));
    EXPECT_THAT(ActiveChildren(CharModels()), testing::ElementsAre(1));
    // The check uses the hierarchy because hiding switches off the place above the pilot, not
    // necessarily the pilot itself.
    EXPECT_FALSE(pilot.GetGameObject().ActiveInHierarchy());
}

TEST_F(SkinShopTest, SixSkinsOnFourCellPagesMakeTwoPagesAndAFreshRecordUnlocksOnlyTheFirst) {
    OpenShop();
    ASSERT_EQ(Tab().SkinPages().size(), 2u);
    ASSERT_EQ(Tab().SkinCells().size(), 6u);
    EXPECT_EQ(Tab().ScrollSnap()->PageCount(), 2);
    for (int i = 0; i < 6; ++i) {
        const SkinCell& cell = *Tab().SkinCells()[static_cast<size_t>(i)];
        EXPECT_EQ(cell.SkinIndex(), i);
        // Integer division gives the page: cells 0 to 3 are on page 0, cells 4 and 5 on page 1.
        EXPECT_EQ(cell.PageIndex(), i / 4);
        // The page number alone could be right while the cell hangs under the wrong page, so its
        // real parent is compared as well.
        EXPECT_EQ(&cell.GetTransform().Parent()->GetGameObject(),
                  Tab().SkinPages()[static_cast<size_t>(i / 4)].Get());
        EXPECT_EQ(cell.IsLocked(), i != 0) << i;
        EXPECT_EQ(cell.IsSelected(), i == 0) << i;
    }
    // A locked cell cannot be chosen: pressing it does nothing.
    Tab().SkinCells()[3]->Button()->Press();
    EXPECT_EQ(Save().CurrentCharSkinIndex(), 0);
    EXPECT_TRUE(Tab().SkinCells()[0]->IsSelected());

    // The pages snap and stop at both ends.
    engine::ScrollSnap& pages = *Tab().ScrollSnap();
    // Each call is given 0.5 s to settle before the page is read. Going back from page 0 stays at
    // 0, and two calls forward stop at 1, the last of two pages.
    pages.PreviousPage();
    StepSeconds(0.5f);
    EXPECT_EQ(pages.CurrentPage(), 0);
    pages.NextPage();
    StepSeconds(0.5f);
    pages.NextPage();
    StepSeconds(0.5f);
    EXPECT_EQ(pages.CurrentPage(), 1);
}

TEST_F(SkinShopTest, ChoosingAnUnlockedSkinSavesAndAnnouncesItAndShowsItStillAfterAReopenRebuilds) {
    // The shop is opened and closed once so that a grid with locked cells already exists. The
    // second opening then has to replace that grid, not merely build a first one.
    OpenShop();
    CloseShop();
    Save().SetUnlockedCharSkins({0, 1, 2, 3, 4, 5});  // as the debug unlock-all buttons do
    OpenShop();
    ASSERT_FALSE(Tab().SkinCells()[4]->IsLocked()) << "reopening rebuilds the grid";

    // The counter is added only after the shop is open, so it counts the press below and nothing
    // sent while opening.
    auto* counter = GameObject::Create("Counter")->AddComponent<SkinChangeCounter>();
    const int bodySkin = Save().CurrentBodySkinIndex();
    Tab().SkinCells()[4]->Button()->Press();

    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(Save().CurrentCharSkinIndex(), 4);
    EXPECT_EQ(Save().CurrentBodySkinIndex(), bodySkin);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Tab().SkinCells()[static_cast<size_t>(i)]->IsSelected(), i == 4);
    EXPECT_THAT(ActiveChildren(CharModels()), testing::ElementsAre(4));
    // The player character answers SkinChanged by re-dressing its pilot (CharacterCoreTest).
    const float still = display->GetTransform().Find("Models")->EulerAnglesWorld().y;
    // At a turn every 4 s a moving stage would go 45 degrees in this half second, far beyond the
    // tolerance.
    StepSeconds(0.5f);
    EXPECT_NEAR(display->GetTransform().Find("Models")->EulerAnglesWorld().y, still, 0.01f) << "not turning";
}

TEST_F(SkinShopTest, TheTabsGrowTheSelectedOneSwapTheBackgroundsAndTheGuitarTabShowsNothing) {
    OpenShop();
    // The tabs change height over time, so the test waits before comparing the final 110 and 80.
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(Height("CharTabButton"), 110.0f);
    EXPECT_FLOAT_EQ(Height("GuitarTabButton"), 80.0f);
    EXPECT_FALSE(Pressable("CharTabButton"));
    EXPECT_TRUE(Pressable("GuitarTabButton"));
    // A rebuild would make new page objects, so comparing this address later tells whether the
    // grid was built again.
    const GameObject* firstPage = Tab().SkinPages()[0].Get();

    shop->OnClickTabButton(0);  // already selected: nothing, no rebuild
    EXPECT_EQ(Tab().SkinPages()[0].Get(), firstPage);

    shop->OnClickTabButton(1);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(Height("CharTabButton"), 80.0f);
    EXPECT_FLOAT_EQ(Height("GuitarTabButton"), 110.0f);
    EXPECT_TRUE(Pressable("CharTabButton"));
    EXPECT_FALSE(Pressable("GuitarTabButton"));
    EXPECT_FALSE(shopObject->GetTransform()
                     .Find("Backdrop")
                     ->GetGameObject()
                     .GetComponent<engine::UiGradient>()
                     ->Enabled());
    EXPECT_TRUE(Part("Panel").GetComponent<engine::UiGradient>()->Enabled());
    EXPECT_EQ(Tab().SkinPages()[0].Get(), firstPage) << "the guitar tab builds nothing";

    // A skin change under the guitar tab leaves the preview alone.
    Save().SetCurrentCharSkinIndex(1);
    InGameEvents::Trigger(GameEventType::SkinChanged);
    EXPECT_THAT(ActiveChildren(CharModels()), testing::ElementsAre(0));
}

TEST_F(SkinShopTest, TheTurntableTurnsOnWithoutAJumpAndAStillRequestPutsItBack) {
    engine::Transform& models = *display->GetTransform().Find("Models");
    const float start = models.EulerAnglesWorld().y;
    // The signed difference is folded into 0 to 360, so a turn past half way keeps growing: a
    // difference of -170 reads as 190.
    const auto turned = [&] {
        return std::fmod(engine::DeltaAngle(start, models.EulerAnglesWorld().y) + 360.0f, 360.0f);
    };
    display->SetSkinModel(SkinType::Character, 2, true);
    EXPECT_THAT(ActiveChildren(CharModels()), testing::ElementsAre(2));
    StepSeconds(1.0f);
    const float afterOne = turned();
    EXPECT_NEAR(afterOne, 90.0f, 6.0f);  // a turn every 4 s, linear
    display->SetSkinModel(SkinType::Character, 2, true);
    StepFrames(1);
    // At 90 degrees a second, a frame of a sixtieth of a second adds 1.5 degrees. A repeated
    // request that restarted the turn would drop back towards 0 instead.
    EXPECT_NEAR(turned(), afterOne + 1.5f, 2.0f) << "no jump";
    display->SetSkinModel(SkinType::Character, 3, false);
    StepFrames(1);
    // The signed difference is used here and not turned(), which would report a hair below the
    // start as nearly 360.
    EXPECT_NEAR(engine::DeltaAngle(start, models.EulerAnglesWorld().y), 0.0f, 0.5f);
    EXPECT_THAT(ActiveChildren(CharModels()), testing::ElementsAre(3));
}

TEST_F(SkinShopTest, TheRewardWindowShowsThePreviewWithConfettiAndItsUseButtonDoesNothing) {
    GameObject& reward =
        *engine::Instantiate(engine::Resources::Database().LoadTemplate("UI/SkinRewardWindow"));
    auto* handler = reward.GetComponent<SkinRewardWindowHandler>();
    engine::ParticleSystem& confetti = *display->GetTransform()
                                            .Find("Confetti/Confetti (0)")
                                            ->GetGameObject()
                                            .GetComponent<engine::ParticleSystem>();
    // The confetti belongs to the display and not to the window template, so the test puts it into
    // the handler's list itself.
    ASSERT_TRUE(
        chopper_test::SetField<std::vector<engine::Object*>>(*handler, "_confettiEffects", {&confetti}));
    // The two lifecycle calls are made by hand in the order of an opening: the first connects the
    // preview texture, and only the second starts the confetti.
    handler->WindowWillAppear();
    EXPECT_EQ(reward.GetTransform()
                  .Find("SafeArea/Preview/SkinDisplay")
                  ->GetGameObject()
                  .GetComponent<engine::RawImage>()
                  ->Texture(),
              display->RenderTexture());
    EXPECT_FALSE(confetti.IsPlaying());
    handler->WindowDidAppear();
    EXPECT_TRUE(confetti.IsPlaying());
    const int saved = Save().CurrentCharSkinIndex();
    handler->OnClickUseButton();
    StepFrames(1);
    EXPECT_EQ(Save().CurrentCharSkinIndex(), saved);
    // Pressing the button must neither change the saved skin nor queue a scene load.
    EXPECT_FALSE(engine::Engine::Instance().IsSceneLoadPending());
}

// Drawn for real: the window must show its title, the live preview and its buttons over
// the backdrop, not the backdrop alone.
class SkinRewardWindowTest : public SkinShopTest {
protected:
    // The base options are set first, so turning rendering on has the last word.
    void ConfigureEngine(engine::EngineOptions& options) override {
        SkinShopTest::ConfigureEngine(options);
        options.render = true;
    }
    // A region that cannot be summarised counts as 0 bright pixels, so a missing screenshot fails
    // the minimum checks instead of passing them.
    size_t BrightPixelsIn(const std::string& shot, int x, int y, int width, int height) {
        const std::optional<testing_support::PngSummary> region =
            testing_support::SummarisePng(shot, x, y, width, height);
        return region ? region->bright : 0;
    }
};

TEST_F(SkinRewardWindowTest, OpenedThroughTheWindowManagerItDrawsTheShownSkinWithItsButtons) {
    GameObject& reward =
        *engine::Instantiate(engine::Resources::Database().LoadTemplate("UI/SkinRewardWindow"));
    auto* handler = reward.GetComponent<SkinRewardWindowHandler>();
    // The manager opens windows by type and the reward window has none: it takes a managed
    // window's place, so the manager's own fade and lifecycle calls open it.
    ASSERT_TRUE(chopper_test::SetField<engine::Object*>(*manager, "_settingWindow", handler));
    // The skin is shown still, so the picture does not depend on how far a turntable has moved.
    display->SetSkinModel(SkinType::Character, 2, false);
    StepFrames(1);
    // Choosing a model does not switch the camera on by itself; that waits until a window shows
    // the preview.
    EXPECT_FALSE(display->RenderCamera()->Enabled());

    manager->SetWindowVisible(WindowType::Setting, true, 0.3f, 0.0f);
    // The step outlasts the 0.3 s fade, so the window is fully opaque when its pixels are read.
    StepSeconds(0.4f);
    ASSERT_TRUE(display->RenderCamera()->Enabled()) << "the preview renders while the window shows";
    engine::Renderer& renderer = *GetEngine().GetSystem<engine::Renderer>();
    const std::unique_ptr<engine::Texture> stage = renderer.ReadPixels(*display->RenderTexture());
    int covered = 0;  // of 64 x 64 samples; the stage is cleared transparent around the pilot
    // Every eighth pixel of the 512-pixel side is read, giving 64 x 64 = 4096 samples. More than
    // 200 covered is about 5 percent, enough to tell a drawn pilot from an empty stage.
    for (int y = 0; y < stage->Height(); y += 8) {
        for (int x = 0; x < stage->Width(); x += 8)
            covered += stage->GetPixel(x, y).a > 0.5f ? 1 : 0;
    }
    EXPECT_GT(covered, 200) << "the pilot fills the preview";
    const std::string shot = DataPath() + "/reward.png";
    // This only asks for the picture; a frame has to be drawn before the file can be examined.
    renderer.RequestScreenshot(shot);
    StepFrames(1);
    // Rows from the top of the 540 x 1170 screen: the title, the use and the no-thanks buttons,
    // bright over the dark backdrop that dims everything behind.
    EXPECT_GT(BrightPixelsIn(shot, 170, 100, 200, 50), 500u) << "title";
    // The use button needs about 30 percent of its 240 x 70 = 16800 pixels bright, while the title
    // needs only 5 percent of its 10000.
    EXPECT_GT(BrightPixelsIn(shot, 150, 880, 240, 70), 5000u) << "use button";
    EXPECT_GT(BrightPixelsIn(shot, 190, 1015, 160, 35), 300u) << "no-thanks button";

    manager->SetWindowVisible(WindowType::Setting, false, 0.0f, 0.0f);
    StepFrames(2);
    EXPECT_FALSE(display->RenderCamera()->Enabled());
}

TEST_F(SkinShopTest, TheBuildWindowsShopButtonOpensTheShopOnlyWhenTheGeneralSettingsSaySo) {
    // A pointer is used and not a reference, because the window is closed and opened again below
    // and the button must then be looked up anew.
    engine::GameObject* buttonObject = &Find("SafeArea/SkinShopButton");
    EXPECT_FALSE(Shown(*buttonObject)) << "a button that does nothing is not shown";
    // The handler is called directly although the button is hidden, so this shows that the setting
    // blocks the action itself and not only the button.
    window->OnClickSkinShopButton();
    StepSeconds(0.4f);
    EXPECT_EQ(shopObject->GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);
    EXPECT_EQ(shop->CurrentTabIndex(), -1);

    // The setting is changed before the window is opened again, so that the new window shows the
    // button; the shop must then be rebuilt as well.
    GameSetting::General()->SetSkinShopButtonOpensShop(true);
    Close();
    Open(false);
    BuildShop();
    buttonObject = &Find("SafeArea/SkinShopButton");
    EXPECT_TRUE(Shown(*buttonObject));
    buttonObject->GetComponent<engine::Button>()->Press();
    StepSeconds(0.4f);
    EXPECT_EQ(shopObject->GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_EQ(shop->CurrentTabIndex(), 0);
    // The setting is reached through a static accessor and not through the fixture, so it is put
    // back for whatever runs next.
    GameSetting::General()->SetSkinShopButtonOpensShop(false);
}

}  // namespace
