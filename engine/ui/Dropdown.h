#pragma once
// A choice among options. Its caption shows the chosen option's text (and picture).
// Pressing it opens a list built from its template (an inactive child holding one item
// with a Toggle and a Text); choosing an item sets the value and closes the list, as
// does pressing anywhere outside it. Setting the value it already has runs nothing;
// SetValueWithoutNotify changes it silently, and RefreshShownValue updates the caption
// after the options changed.

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCall.h"
#include "engine/ui/UiEvent.h"

namespace engine {

struct DropdownOption {
    std::string text;
    Handle<Sprite> image;

    void VisitFields(FieldVisitor& v) {
        Field(v, "_text", text);
        Field(v, "_image", image);
    }
};

class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    CHOPPER_COMPONENT(Dropdown)
    void VisitFields(FieldVisitor& v) override {
        Selectable::VisitFields(v);
        Field(v, "_template", _template);
        Field(v, "_captionText", _captionText);
        Field(v, "_captionImage", _captionImage);
        Field(v, "_options", _options);
        Field(v, "_value", _value);
        Field(v, "_onValueChanged", _onValueChanged);
    }
    void Awake() override;
    void OnDisable() override;

    const std::vector<DropdownOption>& Options() const { return _options; }
    void SetOptions(std::vector<DropdownOption> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    int Value() const { return _value; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void RefreshShownValue();
    UiEvent<int>& OnValueChanged() { return _onValueChangedEvent; }

    RectTransform* Template() const { return _template.Get(); }
    void SetTemplate(RectTransform* listTemplate);  // deactivates it
    Text* CaptionText() const { return _captionText.Get(); }
    void SetCaptionText(Text* caption) { _captionText.Reset(caption); }
    void SetCaptionImage(Image* image) { _captionImage.Reset(image); }

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(_list); }
    GameObject* List() const { return _list.Get(); }  // the open list, or null

    void OnPointerClick(PointerEventData& data) override;

private:
    int ClampValue(int value) const;
    void Choose(int index);

    Handle<RectTransform> _template;
    Handle<Text> _captionText;
    Handle<Image> _captionImage;
    std::vector<DropdownOption> _options;
    int32_t _value = 0;
    UiCalls _onValueChanged;
    UiEvent<int> _onValueChangedEvent;
    Handle<GameObject> _list;
    Handle<GameObject> _blocker;
};

}  // namespace engine
