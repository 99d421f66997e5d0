/*
 * Keeps a chosen index within the options, mirrors it in a caption and builds the open list on
 * demand. A click calls Show, which creates a full-screen blocker and a copy of the template with
 * one toggle per option. A toggle leads to Choose, which closes the list and goes on to SetValue,
 * while the blocker's button and OnDisable only call Hide. The _list handle doubles as the open
 * state, so Show builds nothing until Hide has reset it.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

// The open list and its blocker draw above everything else on the screen.
constexpr int LIST_SORTING_ORDER = 30000;

// Reuses a Canvas already on the object, so a template that carries its own only has its sorting
// changed.
Canvas& AddOverlayCanvas(GameObject& object, int order) {
    Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas == nullptr) canvas = object.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    return *canvas;
}

}  // namespace

void Dropdown::Awake() {
    Selectable::Awake();
    CheckUiCalls(_onValueChanged, *this, "_onValueChanged");
    if (RectTransform* list = _template.Get()) list->GetGameObject().SetActive(false);
    _value = ClampValue(_value);
    RefreshShownValue();
}

void Dropdown::SetTemplate(RectTransform* listTemplate) {
    _template.Reset(listTemplate);
    if (listTemplate != nullptr) listTemplate->GetGameObject().SetActive(false);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

// With 3 options, 7 gives 2 and -1 gives 0. An empty list also gives 0, so a value of 0 does not
// prove that an option exists.
int Dropdown::ClampValue(int value) const {
    return _options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
}

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    _options = std::move(options);
    _value = ClampValue(_value);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        _options.push_back({text, {}});
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
}

void Dropdown::SetValueWithoutNotify(int value) {
    _value = ClampValue(value);
    RefreshShownValue();
}

void Dropdown::SetValue(int value) {
    const int clamped = ClampValue(value);
    // Compared after clamping: asking for 7 when the last of 3 options is already chosen runs
    // nothing.
    if (clamped == _value) return;
    SetValueWithoutNotify(clamped);
    InvokeUiCalls(_onValueChanged, *this);
    _onValueChangedEvent.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    const DropdownOption* option =
        _options.empty() ? nullptr : &_options[static_cast<size_t>(ClampValue(_value))];
    if (Text* caption = _captionText.Get()) caption->SetText(option != nullptr ? option->text : "");
    if (Image* image = _captionImage.Get()) {
        image->SetSprite(option != nullptr ? option->image.Get() : nullptr);
        // An option without a picture switches the image off, and the next one with a picture
        // switches it on again.
        image->SetEnabled(image->GetSprite() != nullptr);
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Show() {
    RectTransform* listTemplate = _template.Get();
    if (IsExpanded() || listTemplate == nullptr || !IsActiveAndEnabled()) return;
    Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    if (canvas == nullptr) return;

    // A full-screen catcher under the list: pressing outside the list closes it.
    GameObject* blocker = GameObject::Create("Blocker");
    blocker->GetTransform().SetParent(&canvas->RootCanvas().GetTransform(), false);
    blocker->AddComponent<RectTransform>()->StretchToParent();
    // One order below the list, so the list wins presses on itself and the blocker gets those
    // around it.
    AddOverlayCanvas(*blocker, LIST_SORTING_ORDER - 1);
    // Invisible, but it gives the pointer raycast a graphic to hit.
    blocker->AddComponent<Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    blocker->AddComponent<Button>()->OnClick().AddListener([this] { Hide(); });
    _blocker.Reset(blocker);

    GameObject* list = Instantiate(listTemplate->GetGameObject(), &GetTransform());
    list->SetName("Dropdown List");
    AddOverlayCanvas(*list, LIST_SORTING_ORDER);
    _list.Reset(list);
    Toggle* item = list->GetComponentInChildren<Toggle>(true);
    // A template without a toggle is shown as it is, with no items.
    if (item == nullptr) {
        list->SetActive(true);
        return;
    }
    GameObject& itemObject = item->GetGameObject();
    Transform* content = itemObject.GetTransform().Parent();
    RectTransform& itemRect = *itemObject.GetComponent<RectTransform>();
    const float itemHeight = itemRect.RectHeight();
    const Vector2 first = itemRect.AnchoredPosition();
    for (size_t i = 0; i < _options.size(); ++i) {
        GameObject* copy = Instantiate(itemObject, content);
        copy->SetName("Item " + std::to_string(i) + ": " + _options[i].text);
        // Items stack downward from the model item: with height 40 and a first y of -20, item 2
        // sits at -20 - 80 = -100.
        copy->GetComponent<RectTransform>()->SetAnchoredPosition(first - Vector2(0.0f, itemHeight * i));
        if (Text* label = copy->GetComponentInChildren<Text>(true)) label->SetText(_options[i].text);
        Toggle* toggle = copy->GetComponent<Toggle>();
        // Set silently, so marking the current option does not count as choosing it.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == _value);
        const int index = static_cast<int>(i);
        toggle->OnValueChanged().AddListener([this, index](bool) { Choose(index); });
    }
    // Hidden only after the loop, so the copies are taken from the item in its authored state.
    itemObject.SetActive(false);
    if (auto* contentRect = content->GetGameObject().GetComponent<RectTransform>()) {
        const float needed = itemHeight * static_cast<float>(_options.size());
        // Grows the content but never shrinks it: 5 items of 40 need 200, so a height of 300
        // stays.
        if (contentRect->RectHeight() < needed)
            contentRect->SetSizeWithCurrentAnchors(RectAxis::Vertical, needed);
    }
    list->SetActive(true);
}

void Dropdown::Choose(int index) {
    // Closed first, so listeners run by SetValue find the list already gone. Choosing the current
    // option closes the list and runs no listener.
    Hide();
    SetValue(index);
}

void Dropdown::Hide() {
    for (Handle<GameObject>* part : {&_list, &_blocker}) {
        if (GameObject* object = part->Get()) {
            object->SetActive(false);
            Destroy(object);
        }
        part->Reset();
    }
}

}  // namespace engine
