// The in-game debug window on the shipped main scene: the presets, the working copy that
// holds across reloads, and the pages that apply it to the scene.
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/camera/CameraRigController.h"
#include "game/core/InGameEvents.h"
#include "game/debug/DebugWindowHandler.h"
#include "game/flow/GameManager.h"
#include "game/save/SaveDataManager.h"
#include "game/settings/GameSetting.h"
#include "game/ui/UIManager.h"
#include "support/game/ShippedContentTest.h"

namespace {

using namespace game;

// Runs the in-game debug window on the shipped main scene, mostly by working its controls and then
// reading the scene. A change travels from a control to the static working copy,
// EditingSettings(), and on to the scene elements. Presets are stored copies of those settings,
// and a sync event carries values the other way, from the working copy to the controls. Tests call
// Launch() and then Open(), since the window does not exist until it is first shown.
constexpr const char* PANEL = "UI/DebugWindow/SafeArea/Panel/";
constexpr const char* GENERAL = "UI/DebugWindow/SafeArea/Panel/GeneralPage/";
constexpr const char* OBJECT = "UI/DebugWindow/SafeArea/Panel/ObjectPage/";
constexpr const char* UI_PAGE = "UI/DebugWindow/SafeArea/Panel/UIPage/";
constexpr const char* CAMERA = "UI/DebugWindow/SafeArea/Panel/CameraPage/";

class DebugWindowTest : public testing_support::ShippedContentTest {
protected:
    // Anything a test puts in the save store must be there before this call, so that the game
    // finds it when it loads.
    void Launch() {
        GetEngine().LoadSceneNow("Launch");
        StepSeconds(1.5f);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().Name(), "Main");
    }
    // The scene is rebuilt, so references to components taken before this call no longer hold. The
    // working copy is static and stays.
    void Reload() {
        GameManager::ReloadMainScene();
        StepSeconds(1.5f);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().Name(), "Main");
    }
    void Open() {
        engine::FindObjectOfType<UIManager>()->SetWindowVisible(WindowType::DebugMenu, true, 0.0f, 0.0f);
        StepFrames(2);
    }
    static engine::GameObject& Find(const std::string& path) { return FindInScene(path); }
    // Throws with the path when the component is absent, so the test fails with a readable message
    // where it would otherwise dereference null.
    template <class T>
    static T& Get(const std::string& path) {
        T* component = Find(path).GetComponent<T>();
        if (component == nullptr) throw std::runtime_error("nothing of that kind on " + path);
        return *component;
    }
    void Press(const std::string& path) {
        Get<engine::Button>(path).Press();
        StepFrames(2);
    }
    // Only the shown page takes presses.
    void Tab(const char* name) { Press(std::string(PANEL) + "Tabs/" + name + "Tab"); }
    static PresetSaveData& Presets() { return SaveDataManager::Instance()->PresetData(); }
    static std::vector<std::string> PresetNames() {
        std::vector<std::string> names;
        for (const auto& [name, settings] : Presets().DebugSettingPresets())
            names.push_back(name);
        return names;
    }
    static std::string Message() { return Get<engine::Text>(std::string(GENERAL) + "Message").GetText(); }
    static std::string StoredPresets() {
        return engine::SaveStore::Default().StoredText("PresetSaveData").value_or("");
    }
    // Goes through the field and the button as a user would, so the checks on the name run as
    // well.
    void CreatePreset(const std::string& name) {
        Get<engine::InputField>(std::string(GENERAL) + "NewPreset/Name").SetText(name);
        Press(std::string(GENERAL) + "NewPreset/CreateButton");
    }
    // Counts lines that contain the text, so the level prefix in front of it does not matter.
    int LogCount(const std::string& line) const {
        return static_cast<int>(
            std::count_if(LogLines().begin(), LogLines().end(),
                          [&](const std::string& logged) { return logged.find(line) != std::string::npos; }));
    }
    // Looked up afresh on each call, because a reload replaces the camera.
    static engine::VirtualCamera& PlayingCam() {
        return *engine::FindObjectOfType<CameraRigController>()->BattleCam();
    }
};

// Most runs never open the window, so it is built when first shown, as the UI root's last
// child (drawn over the rest, as before); then with every reload, to apply what was chosen.
TEST_F(DebugWindowTest, TheWindowIsBuiltWhenFirstShownAndThenWithEveryReload) {
    // Asks for the child of the UI root without Find(), which is meant for objects that are
    // expected to exist.
    const auto built = [] {
        const engine::GameObject* ui = engine::GameObject::Find("UI");
        return ui != nullptr && ui->GetTransform().Find("DebugWindow") != nullptr;
    };
    Launch();
    EXPECT_FALSE(built());
    engine::FindObjectOfType<UIManager>()->SetWindowVisible(WindowType::DebugMenu, false, 0.0f, 0.0f);
    EXPECT_FALSE(built()) << "hiding it needs no window";
    Open();
    ASSERT_TRUE(built());
    const auto& children = engine::GameObject::Find("UI")->GetTransform().Children();
    // The last child is drawn on top, so the window has to be at the end of the list.
    EXPECT_EQ(children.back()->GetGameObject().Name(), "DebugWindow");
    EXPECT_FLOAT_EQ(Get<engine::CanvasGroup>("UI/DebugWindow").Alpha(), 1.0f);
    // The window was shown once before this reload, so it is now built with the scene, but with
    // alpha 0 until it is opened.
    Reload();
    EXPECT_TRUE(built());
    EXPECT_FLOAT_EQ(Get<engine::CanvasGroup>("UI/DebugWindow").Alpha(), 0.0f) << "built hidden";
}

TEST_F(DebugWindowTest, TheFirstOpeningStoresOneDefaultPresetFromThePagesDefaults) {
    Launch();
    Open();
    EXPECT_THAT(PresetNames(), testing::ElementsAre("Default"));
    EXPECT_EQ(Presets().CurrentPresetName(), "Default");
    // Exactly one line, so the default preset was added once and not again by another page.
    EXPECT_EQ(LogCount("Preset Added. Count->1"), 1);
    EXPECT_THAT(StoredPresets(), testing::HasSubstr("\"Default\"")) << "saved at once";

    const DebugSettings preset = Presets().GetDebugPreset("Default");
    // The stored preset and the working copy start out equal, so opening the window changes
    // nothing that was not stored.
    EXPECT_EQ(preset, DebugWindowHandler::EditingSettings());
    // Pointers to members let one loop read all the switches that must start on.
    for (bool DebugSettings::*field :
         {&DebugSettings::ShowAllUI, &DebugSettings::ShowSettingsButton, &DebugSettings::ShowCoin,
          &DebugSettings::ShowCurrentLevel, &DebugSettings::ShowUpgrades, &DebugSettings::ShowSkinShop,
          &DebugSettings::ShowNavigation, &DebugSettings::ShowOnboarding, &DebugSettings::ShowStackPoint,
          &DebugSettings::ShowPraise, &DebugSettings::ShowCoinPick, &DebugSettings::ShowFailUI,
          &DebugSettings::ShowEndUI, &DebugSettings::EnableFog, &DebugSettings::ShowEnv,
          &DebugSettings::EnableCamShake})
        EXPECT_TRUE(preset.*field);
    // The camera values have no fixed defaults to compare with. They are checked against the live
    // camera they were read from.
    const engine::VirtualCamera& cam = PlayingCam();
    EXPECT_FLOAT_EQ(preset.PlayingCamFOV, cam.FieldOfView()) << "captured from the playing camera";
    EXPECT_FLOAT_EQ(preset.PlayingCamDampingY, cam.Damping().y);
    EXPECT_NEAR(preset.PlayingCamRotX, cam.GetGameObject().GetTransform().LocalEulerAngles().x, 1e-3f);
    EXPECT_THAT(Get<engine::Slider>(std::string(CAMERA) + "FOV/Slider").Value(),
                testing::FloatEq(cam.FieldOfView()));
}

TEST_F(DebugWindowTest, PresetOperationsKeepDefaultAndRefuseBadNames) {
    Launch();
    Open();
    // Taken as a copy, to be compared after every case below.
    const DebugSettings defaults = Presets().GetDebugPreset("Default");
    // One step in a running sequence: what is done, the message it must show, and the preset names
    // and current name that must hold afterwards.
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* message;
        std::vector<std::string> names;
        const char* current;
    };
    // The cases share one window and run in this order. "existing name" needs the "Wide" made just
    // before it, and a refused step repeats the names and current preset of the step before.
    const std::vector<Case> cases = {
        {"overwrite Default",
         [&] { Press(std::string(GENERAL) + "Current/OverwriteButton"); },
         "<color=red>Default is not editable</color>",
         {"Default"},
         "Default"},
        {"delete Default",
         [&] { Press(std::string(GENERAL) + "Current/DeleteButton"); },
         "<color=red>Default is not editable</color>",
         {"Default"},
         "Default"},
        {"blank name", [&] { CreatePreset("   "); }, "<color=red>Empty</color>", {"Default"}, "Default"},
        {"empty name", [&] { CreatePreset(""); }, "<color=red>Empty</color>", {"Default"}, "Default"},
        {"new name",
         [&] { CreatePreset("Wide"); },
         "<color=green>Created!</color>",
         {"Default", "Wide"},
         "Wide"},
        {"existing name",
         [&] { CreatePreset("Wide"); },
         "<color=red>Already exists</color>",
         {"Default", "Wide"},
         "Wide"},
        {"case differs",
         [&] { CreatePreset("default"); },
         "<color=green>Created!</color>",
         {"Default", "Wide", "default"},
         "default"},
    };
    // Changes made before "Wide" exists go into it; Default stays as stored.
    Get<engine::Toggle>(std::string(UI_PAGE) + "Coin/Toggle").SetIsOn(false);
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(Message(), c.message) << c.what;
        EXPECT_EQ(PresetNames(), c.names) << c.what;
        EXPECT_EQ(Presets().CurrentPresetName(), c.current) << c.what;
        // Changing the coin switch or creating a preset must never write into Default.
        EXPECT_EQ(Presets().GetDebugPreset("Default"), defaults) << c.what;
    }
    // Coin was switched off before "Wide" was created, so the new preset took its values from the
    // working copy and not from Default.
    EXPECT_FALSE(Presets().GetDebugPreset("Wide").ShowCoin);

    // The current preset is now "default" in lower case. It can be deleted, which shows that the
    // protection of Default compares names by case.
    Press(std::string(GENERAL) + "Current/DeleteButton");
    EXPECT_EQ(Message(), "<color=green>Deleted!</color>");
    // Deleting the current preset selects Default and not the neighbouring "Wide".
    EXPECT_EQ(PresetNames(), (std::vector<std::string>{"Default", "Wide"}));
    EXPECT_EQ(Presets().CurrentPresetName(), "Default");
    EXPECT_EQ(DebugWindowHandler::EditingSettings(), defaults) << "Default's values are back";
    EXPECT_TRUE(Find("UI/BuildPhaseWindow/SafeArea/Coins").ActiveSelf()) << "and applied to the scene";
    EXPECT_THAT(StoredPresets(), testing::HasSubstr("\"CurrentPresetName\":\"Default\""));
    // The match is case-sensitive, so the stored "Default" does not trip this check.
    EXPECT_THAT(StoredPresets(), testing::Not(testing::HasSubstr("\"default\"")));
}

TEST_F(DebugWindowTest, ASyncToTheValuesControlsAlreadyShowRunsNoHandler) {
    Launch();
    Open();
    // Counts handler runs over three toggles and one slider, so a sync that sets a control to a
    // new value shows up here.
    int changes = 0;
    for (const char* toggle : {"Coin/Toggle", "Settings/Toggle", "AllUI/Toggle"})
        Get<engine::Toggle>(std::string(UI_PAGE) + toggle).OnValueChanged().AddListener([&](bool) {
            ++changes;
        });
    Get<engine::Slider>(std::string(CAMERA) + "FOV/Slider").OnValueChanged().AddListener([&](float) {
        ++changes;
    });
    // The controls already show the working copy, so setting them again must not notify anyone.
    // Otherwise a plain sync would run every handler and apply all the settings once more.
    InGameEvents::Trigger(DebugEventType::NeedsSyncSettings);
    EXPECT_EQ(changes, 0);

    // The working copy is changed behind the controls' backs, and just the event makes them
    // follow.
    DebugWindowHandler::EditingSettings().ShowCoin = false;
    DebugWindowHandler::EditingSettings().PlayingCamFOV = 300.0f;  // beyond the slider's range
    InGameEvents::Trigger(DebugEventType::NeedsSyncSettings);
    // One run for the coin toggle and one for the slider. The other two toggles kept their values.
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(Find("UI/BuildPhaseWindow/SafeArea/Coins").ActiveSelf());
    // 300 goes to the slider, which holds it to 120, and its handler stores that result. Without
    // the write-back the working copy would keep a value the control cannot show.
    EXPECT_FLOAT_EQ(DebugWindowHandler::EditingSettings().PlayingCamFOV, 120.0f)
        << "clamped, and written back";
    EXPECT_FLOAT_EQ(PlayingCam().FieldOfView(), 120.0f);
    EXPECT_EQ(Get<engine::Text>(std::string(CAMERA) + "FOV/Value").GetText(), "120.0");
}

TEST_F(DebugWindowTest, TheMasterSwitchHidesEveryElementAndKeepsTheirSwitches) {
    Launch();
    Open();
    Tab("UI");
    // Coin is off by its own switch before the master is touched, so the two causes of hiding can
    // be told apart below.
    Get<engine::Toggle>(std::string(UI_PAGE) + "Coin/Toggle").SetIsOn(false);
    auto& master = Get<engine::Toggle>(std::string(UI_PAGE) + "AllUI/Toggle");
    master.SetIsOn(false);
    for (const char* hidden :
         {"UI/BuildPhaseWindow/SafeArea/SettingButton", "UI/BuildPhaseWindow/SafeArea/Coins",
          "UI/BuildPhaseWindow/SafeArea/LevelCaption", "UI/FailedWindow"})
        EXPECT_FALSE(Find(hidden).ActiveSelf()) << hidden;
    // The master hides the elements and locks their toggles but leaves the toggles' values alone,
    // which is what lets the earlier choice come back.
    const auto& settingsToggle = Get<engine::Toggle>(std::string(UI_PAGE) + "Settings/Toggle");
    EXPECT_TRUE(settingsToggle.IsOn());
    EXPECT_FALSE(settingsToggle.IsInteractable());

    master.SetIsOn(true);
    EXPECT_TRUE(Find("UI/BuildPhaseWindow/SafeArea/SettingButton").ActiveSelf());
    // An element shows when both the master and its own switch are on. Coins has the first and not
    // the second.
    EXPECT_FALSE(Find("UI/BuildPhaseWindow/SafeArea/Coins").ActiveSelf()) << "its own switch is off";
    EXPECT_TRUE(settingsToggle.IsInteractable());
}

TEST_F(DebugWindowTest, ChangesMadeInThePagesHoldAcrossReloadsOfTheMainScene) {
    Launch();
    Open();
    // SetIsOn and SetValue act on the controls directly, so these three work on pages that are not
    // shown. The press on the swatch below needs its page opened first.
    Get<engine::Toggle>(std::string(UI_PAGE) + "Coin/Toggle").SetIsOn(false);
    Get<engine::Slider>(std::string(CAMERA) + "FOV/Slider").SetValue(70.0f);
    Get<engine::Toggle>(std::string(OBJECT) + "Environment/Toggle").SetIsOn(false);
    Tab("Object");
    Press(std::string(OBJECT) + "FogColor/Swatch");
    const engine::Color red{0.9f, 0.1f, 0.1f, 1.0f};
    // The colour is applied to the fog at once, before the picker is closed.
    Get<engine::ColorPicker>(std::string(OBJECT) + "ColorPicker").SetColor(red);
    EXPECT_EQ(engine::RenderSettings::FogColor(), red);
    Press(std::string(OBJECT) + "ColorPicker/CloseButton");
    EXPECT_FALSE(Find(std::string(OBJECT) + "ColorPicker").ActiveSelf());

    // Two reloads, because the first could apply the working copy and lose it. The second shows
    // that it is still there.
    for (int reload = 0; reload < 2; ++reload) {
        Reload();
        EXPECT_FALSE(Find("UI/BuildPhaseWindow/SafeArea/Coins").ActiveSelf()) << reload;
        EXPECT_FLOAT_EQ(PlayingCam().FieldOfView(), 70.0f) << reload;
        // The lookup by name does not return a switched-off object, so null here means the
        // environment is hidden.
        EXPECT_FALSE(engine::GameObject::Find("Environments")) << "hidden again " << reload;
        EXPECT_EQ(engine::RenderSettings::FogColor(), red) << reload;
        EXPECT_TRUE(DebugWindowHandler::HasEditingSettings());
    }
    // Opening must keep the working copy. Had it loaded the current preset, Coin would be on
    // again, as it is in Default.
    Open();
    EXPECT_FALSE(Get<engine::Toggle>(std::string(UI_PAGE) + "Coin/Toggle").IsOn())
        << "nothing reloaded on opening";
    EXPECT_TRUE(Presets().GetDebugPreset("Default").ShowCoin) << "no preset was touched";
}

TEST_F(DebugWindowTest, AStoredCurrentNameOfNoPresetFallsBackToDefaultAndKeepsTheOthers) {
    // A record whose current name matches none of its presets. The two presets differ in field of
    // view, 50 against 33, so the settings in use show which one was picked.
    PresetSaveData damaged;
    DebugSettings mine;
    mine.ShowAllUI = true;
    mine.PlayingCamFOV = 33.0f;
    DebugSettings fallback = mine;
    fallback.PlayingCamFOV = 50.0f;
    damaged.AddDebugPreset("Default", fallback);
    damaged.AddDebugPreset("Mine", mine);
    damaged.SetCurrentPresetName("Gone");
    // Stored before Launch(), so the game reads this record as if it came from an earlier run.
    engine::SaveStore::Default().Save("PresetSaveData", damaged);

    Launch();
    Open();
    EXPECT_EQ(Presets().CurrentPresetName(), "Default");
    EXPECT_EQ(DebugWindowHandler::EditingSettings(), fallback);
    EXPECT_THAT(PresetNames(), testing::ElementsAre("Default", "Mine"));
    EXPECT_EQ(LogCount("'Gone' does not exist"), 1);
    // The corrected name is saved as well, so the next run starts from a name that exists.
    EXPECT_THAT(StoredPresets(), testing::HasSubstr("\"CurrentPresetName\":\"Default\""));
}

TEST_F(DebugWindowTest, TheCoinFieldTakesOnlyANonNegativeWholeNumber) {
    Launch();
    Open();
    SaveData& data = SaveDataManager::Instance()->Data();
    // A starting amount that none of the entries below would produce, so an accepted one would
    // show.
    data.SetStoredCoin(40);
    auto& field = Get<engine::InputField>(std::string(GENERAL) + "Coins/Value");
    // Activating and then deactivating the field ends the edit, as leaving it would. SetText by
    // itself does not stand for a finished entry.
    const auto enter = [&](const char* typed) {
        field.ActivateInputField();
        field.SetText(typed);
        field.DeactivateInputField();
        StepFrames(1);
    };
    // A negative number, no digits, digits with a tail, a number beyond 32 bits (the largest
    // signed one is 2147483647) and an empty entry.
    for (const char* refused : {"-5", "abc", "12x", "99999999999", ""}) {
        enter(refused);
        EXPECT_EQ(data.StoredCoin(), 40) << refused;
        EXPECT_EQ(field.GetText(), refused) << "the text stays";
    }
    // An accepted entry empties the field and updates the amount shown in the build phase window,
    // while a refused one leaves its text to be corrected.
    enter("250");
    EXPECT_EQ(data.StoredCoin(), 250);
    EXPECT_EQ(field.GetText(), "");
    EXPECT_EQ(Get<engine::Text>("UI/BuildPhaseWindow/SafeArea/Coins/Amount").GetText(), "250");
}

}  // namespace
