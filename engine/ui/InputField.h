#pragma once
// A text box. Pressing it starts editing: typed text (from the window's text events
// through the event system) is appended, Backspace removes the last character. Return,
// or pressing elsewhere, ends the edit; Escape cancels it, putting back the text from
// before the edit. Either way the end-of-edit handler runs once, and WasCanceled tells
// which it was. The placeholder shows while the text is empty.

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCall.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

template <>
struct EnumNames<InputContentType> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"Standard", "IntegerNumber", "DecimalNumber",
                                                            "Alphanumeric"};
        return names;
    }
};

class InputField final : public Selectable,
                         public IPointerClickHandler,
                         public ISelectHandler,
                         public ITextInputHandler {
public:
    CHOPPER_COMPONENT(InputField)
    void VisitFields(FieldVisitor& v) override {
        Selectable::VisitFields(v);
        Field(v, "_textComponent", _textComponent);
        Field(v, "_placeholder", _placeholder);
        Field(v, "_text", _text);
        Field(v, "_characterLimit", _characterLimit);
        Field(v, "_contentType", _contentType);
        Field(v, "_onValueChanged", _onValueChanged);
        Field(v, "_onEndEdit", _onEndEdit);
    }
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    int CharacterLimit() const { return _characterLimit; }  // 0: no limit
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    InputContentType ContentType() const { return _contentType; }
    void SetContentType(InputContentType type) { _contentType = type; }
    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    void SetPlaceholder(Graphic* placeholder);
    bool IsFocused() const { return _focused; }
    bool WasCanceled() const { return _wasCanceled; }  // the last edit ended by Escape

    void ActivateInputField();
    void DeactivateInputField();  // ends the edit, not cancelled
    UiEvent<const std::string&>& OnValueChanged() { return _onValueChangedEvent; }
    UiEvent<const std::string&>& OnEndEdit() { return _onEndEditEvent; }

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override {}
    void OnDeselect() override { DeactivateInputField(); }
    void OnTextInput(const std::string& utf8) override;
    void OnKey(UiKey key) override;

private:
    bool Accepts(uint32_t codepoint, size_t position) const;
    void Change(std::string text, bool notify);
    void EndEdit(bool canceled);
    void UpdateDisplay();

    Handle<Text> _textComponent;
    Handle<Graphic> _placeholder;
    std::string _text;
    int32_t _characterLimit = 0;
    InputContentType _contentType = InputContentType::Standard;
    UiCalls _onValueChanged;
    UiCalls _onEndEdit;
    UiEvent<const std::string&> _onValueChangedEvent;
    UiEvent<const std::string&> _onEndEditEvent;
    bool _focused = false;
    bool _wasCanceled = false;
    std::string _textBeforeEdit;
    bool _caretShown = false;
};

}  // namespace engine
