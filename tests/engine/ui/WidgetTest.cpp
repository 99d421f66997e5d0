// Toggles, sliders, dropdowns, input fields and the scroll-snap page list: handler rules
// and pointer behaviour.
#include "UiFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using namespace engine;
using ui_testing::UiTest;

// Builds widgets from plain rectangles and graphics on the fixture's canvas and checks their state
// after setter calls, taps, drags and typed text. Listeners append what they hear to vectors, so a
// test can tell an announced change from one that was silent or had no effect. Positions are
// offsets from the parent's centre, and a null parent means the canvas. The dropdown, input field
// and page list have fixtures of their own, which build the widget before each test. Queued input
// and page settling need frames to be stepped before their result shows.
class WidgetTest : public UiTest {};

TEST_F(WidgetTest, ToggleRunsItsHandlerOnlyOnARealChange) {
    Image* box = MakeGraphic("Box", nullptr, {0, 0}, {80, 80});
    Image* check = MakeGraphic("Check", box, {0, 0}, {60, 60});
    auto* toggle = box->GetGameObject().AddComponent<Toggle>();
    std::vector<bool> heard;
    toggle->OnValueChanged().AddListener([&](bool on) { heard.push_back(on); });

    toggle->SetIsOn(true);
    toggle->SetIsOn(true);  // already on: nothing
    EXPECT_EQ(heard, std::vector<bool>{true});
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(heard.size(), 1u);
    // The point lies inside Check as well as Box, while the toggle sits on Box, the parent of the
    // two.
    Tap({0, 0});  // a click flips it and tells the handler
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
    toggle->SetInteractable(false);
    Tap({0, 0});
    EXPECT_TRUE(toggle->IsOn());
    (void)check;
}

TEST_F(WidgetTest, SliderClampsToItsRangeAndTellsTheClampedValue) {
    Image* track = MakeGraphic("Track", nullptr, {0, 0}, {400, 40});
    RectTransform* fillArea = MakeRect("FillArea", track);
    fillArea->StretchToParent();
    RectTransform* fill = MakeRect("Fill", fillArea);
    auto* slider = track->GetGameObject().AddComponent<Slider>();
    std::vector<float> heard;
    slider->OnValueChanged().AddListener([&](float value) { heard.push_back(value); });
    slider->SetMinValue(10.0f);  // the value 0 is clamped up: the handler hears 10
    // Raising the upper limit leaves the value at 10, so it adds no second entry to the list.
    slider->SetMaxValue(70.0f);
    EXPECT_EQ(heard, std::vector<float>{10.0f});

    slider->SetValue(500.0f);
    slider->SetValue(70.0f);  // already at the clamped value
    EXPECT_EQ(heard, (std::vector<float>{10.0f, 70.0f}));
    // Lowering the limit below the current 70 changes the value, and this counts as a real change:
    // it is the third and last one heard before the silent set.
    slider->SetMaxValue(45.0f);
    EXPECT_EQ(slider->Value(), 45.0f);
    EXPECT_EQ(heard.back(), 45.0f);
    slider->SetValueWithoutNotify(20.0f);
    EXPECT_EQ(heard.size(), 3u);

    // The fill follows the value; a press along the track sets the value under the finger.
    (void)fill;
    // The track is 400 wide and runs from -200 to 200, so x = 100 gives (100 + 200) / 400 = 0.75.
    // On the range 10 to 45 that is 10 + 26.25 = 36.25.
    Events().PointerDown(Screen({100, 0}));  // three quarters along
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f + 35.0f * 0.75f);
    Events().PointerMove(Screen({-200, 0}));  // dragged to the left end
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    Events().PointerUp(Screen({-200, 0}));
    // With whole numbers on, a value is rounded to the nearest one rather than cut off: 22.6
    // becomes 23.
    slider->SetWholeNumbers(true);
    slider->SetValue(22.6f);
    EXPECT_EQ(slider->Value(), 23.0f);
}

TEST_F(WidgetTest, SliderFillAndHandleFollowTheValue) {
    Image* track = MakeGraphic("Track", nullptr, {0, 0}, {400, 40});
    RectTransform* fill = MakeRect("Fill", track);
    RectTransform* handleArea = MakeRect("HandleArea", track);
    // The handle is placed by its anchors within this area, so the area has to be as wide as the
    // track for the handle to travel the full 400.
    handleArea->StretchToParent();
    RectTransform* handle = MakeRect("Handle", handleArea, {0, 0}, {30, 0});
    auto* slider = track->GetGameObject().AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetValue(0.25f);
    slider->SetValue(0.5f);
    EXPECT_EQ(fill->AnchorMax(), Vector2(0.5f, 1.0f));
    EXPECT_EQ(handle->AnchorMin().x, 0.5f);
    // The local position is measured from the area's centre: value 0.5 gives 0.5 * 400 - 200 = 0,
    // and value 1 gives 200.
    EXPECT_EQ(handle->GetTransform().LocalPosition().x, 0.0f);
    slider->SetValue(1.0f);
    EXPECT_EQ(handle->GetTransform().LocalPosition().x, 200.0f);
}

TEST_F(WidgetTest, ColourPickerSlidersSetTheColourAndTellListeners) {
    Slider* sliders[3];
    for (int i = 0; i < 3; ++i) {
        // The tracks sit at heights 100, 0 and -100, far enough apart for a press to land on just
        // one channel.
        Image* track =
            MakeGraphic("Channel" + std::to_string(i), nullptr, {0, 100.0f - 100.0f * i}, {400, 40});
        sliders[i] = track->GetGameObject().AddComponent<Slider>();
    }
    Image* swatch = MakeGraphic("Swatch", nullptr, {0, 300}, {100, 100});
    auto* picker = GameObject::Create("Picker")->AddComponent<ColorPicker>();
    picker->SetSliders(sliders[0], sliders[1], sliders[2]);
    picker->SetPreview(swatch);
    std::vector<Color> heard;
    picker->OnColorChanged().AddListener([&](const Color& color) { heard.push_back(color); });

    // The picker moves its sliders here, and those moves must not come back as colour changes; the
    // empty list below checks this.
    picker->SetColorWithoutNotify({0.2f, 0.4f, 0.6f, 1.0f});
    EXPECT_FLOAT_EQ(sliders[1]->Value(), 0.4f);
    EXPECT_TRUE(heard.empty());
    Events().PointerDown(Screen({200, 100}));  // the red slider's right end
    Events().PointerUp(Screen({200, 100}));
    // Press and release at the same point make one change, not two. The other channels keep the
    // values set silently above, and alpha stays 1 although no slider stands for it.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], Color(1.0f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(swatch->GetColor(), heard[0]);
    picker->OnColorChanged().RemoveAllListeners();  // the debug view's close button
    picker->SetColor({0, 0, 0, 1});
    EXPECT_EQ(heard.size(), 1u);
}

// Builds a dropdown by hand: a caption, and a template list whose one item holds a toggle to
// choose it and a text for its label. The tests find the opened items again through these two
// component types.
class DropdownTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Image* background = MakeGraphic("Presets", nullptr, {0, 300}, {400, 80});
        caption = MakeGraphic<Text>("Caption", background, {0, 0}, {380, 70});
        // The list template: a panel below the dropdown holding one item.
        Image* list = MakeGraphic("Template", background, {0, -200}, {400, 300});
        RectTransform* content = MakeRect("Content", list);
        content->StretchToParent();
        Image* item = MakeGraphic("Item", content, {0, 110}, {400, 80});
        item->GetGameObject().AddComponent<Toggle>();
        MakeGraphic<Text>("ItemLabel", item, {0, 0}, {380, 70});
        dropdown = background->GetGameObject().AddComponent<Dropdown>();
        dropdown->SetTemplate(&list->GetRectTransform());
        dropdown->SetCaptionText(caption);
        dropdown->OnValueChanged().AddListener([this](int value) { heard.push_back(value); });
    }

    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    // Being a member of the fixture, this outlives TearDown, so the listener that captured the
    // fixture never writes to a dead vector.
    std::vector<int> heard;
};

TEST_F(DropdownTest, ValueCaptionAndSettingWithoutNotify) {
    dropdown->AddOptions({"Default", "Close camera", "Wide"});
    EXPECT_EQ(caption->GetText(), "");  // not shown until refreshed
    dropdown->RefreshShownValue();
    EXPECT_EQ(caption->GetText(), "Default");
    // The silent set still updates the caption; only the listener is left out.
    dropdown->SetValueWithoutNotify(2);
    EXPECT_EQ(caption->GetText(), "Wide");
    EXPECT_TRUE(heard.empty());
    dropdown->SetValue(1);
    dropdown->SetValue(1);
    EXPECT_EQ(heard, std::vector<int>{1});
    dropdown->SetValue(9);  // out of range: the last option
    EXPECT_EQ(dropdown->Value(), 2);
    dropdown->ClearOptions();
    // With no options left there is nothing to show, so the refresh empties the caption instead of
    // keeping the last text.
    dropdown->RefreshShownValue();
    EXPECT_EQ(caption->GetText(), "");
}

TEST_F(DropdownTest, PressingOpensTheListAndAnItemChoosesIt) {
    dropdown->AddOptions({"English", "Japanese", "German"});
    Tap({0, 300});
    ASSERT_TRUE(dropdown->IsExpanded());
    const std::vector<Toggle*> items = dropdown->List()->GetComponentsInChildren<Toggle>();
    // One toggle for each option and no fourth: the template's own item is not left over in the
    // opened list.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0]->IsOn());
    EXPECT_EQ(items[2]->GetGameObject().GetComponentInChildren<Text>()->GetText(), "German");
    // Items stack downwards from the template item's place: the third is 160 below the first.
    Tap({0, 300 - 200 + 110 - 160});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_EQ(caption->GetText(), "German");

    Tap({0, 300});  // open, then press outside: closed, nothing chosen
    ASSERT_TRUE(dropdown->IsExpanded());
    Tap({0, -800});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(heard.size(), 1u);
}

// Sets up an integer field and records each end of an edit in two vectors that stay in step: the
// text, and whether the edit was cancelled.
class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Image* box = MakeGraphic("CoinInput", nullptr, {0, 0}, {400, 80});
        label = MakeGraphic<Text>("Text", box, {0, 0}, {380, 70});
        field = box->GetGameObject().AddComponent<InputField>();
        field->SetTextComponent(label);
        field->SetContentType(InputContentType::IntegerNumber);
        field->OnEndEdit().AddListener([this](const std::string& text) {
            ends.push_back(text);
            // The flag is read inside the listener, so it must already describe the edit that is
            // just ending.
            canceled.push_back(field->WasCanceled());
        });
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    std::vector<std::string> ends;
    std::vector<bool> canceled;
};

TEST_F(InputFieldTest, EditingEndsWithReturnOrCancelsWithEscape) {
    field->SetText("7");
    Tap({0, 0});
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(Events().WantsTextInput());
    Events().SubmitText("12a3");  // an integer field drops the letter
    // Typed text goes after the existing 7, so the field holds 7123 and Backspace then takes the
    // 3.
    EXPECT_EQ(field->GetText(), "7123");
    Events().SubmitKey(UiKey::Backspace);
    Events().SubmitKey(UiKey::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"712"});
    EXPECT_EQ(canceled, std::vector<bool>{false});

    Tap({0, 0});
    Events().SubmitText("99");
    Events().SubmitKey(UiKey::Escape);  // back to the text from before this edit
    EXPECT_EQ(field->GetText(), "712");
    EXPECT_EQ(canceled.back(), true);
    // Cancelling is announced as well, with the restored text, so a listener has to ask
    // WasCanceled to tell the two endings apart.
    EXPECT_EQ(ends.size(), 2u);

    Tap({0, 0});
    Events().SubmitText("5");
    Tap({0, -700});  // pressing elsewhere ends the edit
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends.back(), "7125");
    EXPECT_EQ(canceled.back(), false);
    EXPECT_EQ(label->GetText(), "7125");
    Events().SubmitText("1");  // no longer editing
    EXPECT_EQ(field->GetText(), "7125");
}

TEST_F(InputFieldTest, TypingFromTheInputSystemReachesTheFieldBeingEdited) {
    InputSystem& input = *GetEngine().GetSystem<InputSystem>();
    input.QueueText("42");  // nothing is being edited yet
    // This frame uses up the queued 42 while no field has the focus. Without it the text would
    // still be waiting when the tap starts the edit.
    StepFrames(1);
    Tap({0, 0});
    input.QueueText("50");
    // Text and keys have to be handled in the order they were queued, even within one frame: 50
    // loses its 0, gains a 1 and is then ended by Return.
    input.QueueKey(TextKey::Backspace);
    input.QueueText("1");
    input.QueueKey(TextKey::Return);
    StepFrames(1);
    EXPECT_EQ(field->GetText(), "51");
    EXPECT_EQ(ends, std::vector<std::string>{"51"});
}

TEST_F(InputFieldTest, CharacterLimitAndSignRules) {
    field->SetCharacterLimit(4);
    Tap({0, 0});
    // A minus sign is accepted only in front, and the dropped one does not use up the limit: -, 1,
    // 2 and 3 fill the four places, so 4 and 5 are lost.
    Events().SubmitText("-12-345");
    EXPECT_EQ(field->GetText(), "-123");
    // The field is still being edited, as nothing has ended the edit since the tap, so the next
    // text goes in without another one.
    field->SetTextWithoutNotify("");
    field->SetContentType(InputContentType::Standard);
    Events().SubmitText("Preset ☀");
    EXPECT_EQ(field->GetText(), "Pres");
}

class ScrollSnapTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Image* viewport = MakeGraphic("Shop", nullptr, {0, 0}, {800, 600});
        content = MakeRect("Content", viewport);
        snap = viewport->GetGameObject().AddComponent<ScrollSnap>();
        snap->SetContent(content);
        pageTemplate = GameObject::Create("Page");
        pageTemplate->AddComponent<RectTransform>();
        // The template is inactive and stays outside the content, so it does not count as a page
        // itself.
        pageTemplate->SetActive(false);
    }
    RectTransform* content = nullptr;
    ScrollSnap* snap = nullptr;
    GameObject* pageTemplate = nullptr;
};

TEST_F(ScrollSnapTest, PagesAreAddedAtTheBackAndRemovedFromTheFront) {
    GameObject* first = snap->AddPageAtBack(*pageTemplate);
    GameObject* second = snap->AddPageAtBack(*pageTemplate);
    snap->AddPageAtBack(*pageTemplate);
    EXPECT_EQ(snap->PageCount(), 3);
    // A page is as wide as the 800 viewport: the second starts at 800, and three make the content
    // 2400 wide.
    EXPECT_EQ(second->GetComponent<RectTransform>()->AnchoredPosition().x, 800.0f);
    EXPECT_EQ(content->RectWidth(), 2400.0f);

    // The count is taken before the loop because each removal lowers PageCount. Comparing with the
    // live count would stop after two of three removals.
    const int count = snap->PageCount();  // emptying the list as the shop's reset does
    for (int i = 0; i < count; ++i)
        snap->RemoveFrontPage();
    EXPECT_EQ(snap->PageCount(), 0);
    // Removed pages are only marked for destruction at this point, so the pointer can still be
    // read before the next frame.
    EXPECT_TRUE(first->IsDestroyPending());
    snap->AddPageAtBack(*pageTemplate);
    EXPECT_EQ(snap->PageCount(), 1);
    StepFrames(1);
    EXPECT_EQ(snap->GetPage(0)->GetComponent<RectTransform>()->AnchoredPosition().x, 0.0f);
}

TEST_F(ScrollSnapTest, ASwipeSnapsToTheNextPageAndAShortDragSettlesBack) {
    for (int i = 0; i < 3; ++i)
        snap->AddPageAtBack(*pageTemplate);
    std::vector<int> changes;
    snap->OnPageChanged().AddListener([&](int page) { changes.push_back(page); });

    Events().PointerDown(Screen({200, 0}));
    Events().PointerMove(Screen({100, 0}));
    Events().PointerMove(Screen({-100, 0}));  // 300 of an 800 page: past the threshold
    // The content follows the finger one to one from the point of the press: 200 to -100 is 300 to
    // the left.
    EXPECT_EQ(content->AnchoredPosition().x, -300.0f);
    Events().PointerUp(Screen({-100, 0}));
    StepSeconds(0.5f);
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_NEAR(content->AnchoredPosition().x, -800.0f, 1e-3f);

    Events().PointerDown(Screen({0, 0}));
    // The drag covers 60 of 800, too little to turn the page, so the content returns to -800.
    Events().PointerMove(Screen({60, 0}));  // a short drag back: stays on page 1
    Events().PointerUp(Screen({60, 0}));
    StepSeconds(0.5f);
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_NEAR(content->AnchoredPosition().x, -800.0f, 1e-3f);
    // Page 7 does not exist, so the request ends at the last page, index 2.
    snap->GoToPage(7, false);
    EXPECT_EQ(snap->CurrentPage(), 2);
    // Settling back on page 1 was not a change, so only the swipe and the jump are heard.
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));
}

}  // namespace
