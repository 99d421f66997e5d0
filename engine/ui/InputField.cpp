/*
 * Keeps the edited text, the focus and the caret, and mirrors them into the text component and the
 * placeholder. ActivateInputField opens an edit and saves the text; OnTextInput and OnKey act only
 * while focused and pass their result to Change, which stores it, redraws and notifies. Return,
 * Escape, deselecting and disabling all finish in EndEdit, the one place that drops the focus.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace engine {

void InputField::Awake() {
    Selectable::Awake();
    CheckUiCalls(_onValueChanged, *this, "_onValueChanged");
    CheckUiCalls(_onEndEdit, *this, "_onEndEdit");
    UpdateDisplay();
}

void InputField::Update() {
    Selectable::Update();
    // The caret blinks twice a second while editing.
    const bool caret = _focused && std::fmod(Time::UnscaledTime(), 1.0f) < 0.5f;
    // Redraws only when the caret flips, not on each frame.
    if (caret != _caretShown) {
        _caretShown = caret;
        UpdateDisplay();
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (_focused) EndEdit(false);
}

void InputField::UpdateDisplay() {
    if (Text* text = _textComponent.Get()) {
        text->SetRichText(false);
        // The caret is added to the displayed copy only, so _text never contains it.
        text->SetText(_caretShown ? _text + "|" : _text);
    }
    if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty() && !_focused);
}

void InputField::SetTextComponent(Text* text) {
    _textComponent.Reset(text);
    UpdateDisplay();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder.Reset(placeholder);
    UpdateDisplay();
}

void InputField::Change(std::string text, bool notify) {
    // Setting the same text again notifies no one, so a handler that writes back an unchanged
    // value does not loop.
    if (text == _text) return;
    _text = std::move(text);
    UpdateDisplay();
    if (!notify) return;
    InvokeUiCalls(_onValueChanged, *this);
    _onValueChangedEvent.Invoke(_text);
}

// The character limit and the content type are not applied here; they filter typed text only.
void InputField::SetText(const std::string& text) {
    Change(text, true);
}
void InputField::SetTextWithoutNotify(const std::string& text) {
    Change(text, false);
}

void InputField::ActivateInputField() {
    // Activating again during an edit must not get past here, or it would overwrite the text that
    // Escape restores.
    if (_focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    _focused = true;
    _wasCanceled = false;
    _textBeforeEdit = _text;
    UpdateDisplay();
}

void InputField::DeactivateInputField() {
    if (_focused) EndEdit(false);
}

void InputField::EndEdit(bool canceled) {
    // Cleared before the handlers run, so a handler that calls DeactivateInputField does not end
    // the edit twice.
    _focused = false;
    _caretShown = false;
    _wasCanceled = canceled;
    // Handlers hear of the restored text, if it differs, before they hear that the edit ended.
    if (canceled) Change(_textBeforeEdit, true);
    // Change skips its redraw when the text is unchanged, and the caret and placeholder still need
    // one.
    UpdateDisplay();
    InvokeUiCalls(_onEndEdit, *this);
    _onEndEditEvent.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (Engine::HasInstance()) EventSystem::Current().SetSelectedObject(&GetGameObject());
    ActivateInputField();
}

bool InputField::Accepts(uint32_t c, size_t position) const {
    // Control characters, line breaks and tabs among them, are refused for every content type.
    if (c < 0x20 || c == 0x7F) return false;
    switch (_contentType) {
        case InputContentType::Standard:
            return true;
        case InputContentType::IntegerNumber:
            return (c >= '0' && c <= '9') || (c == '-' && position == 0);
        case InputContentType::DecimalNumber:
            return (c >= '0' && c <= '9') || (c == '-' && position == 0) ||
                   (c == '.' && _text.find('.') == std::string::npos);
        case InputContentType::Alphanumeric:
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return false;
}

void InputField::OnTextInput(const std::string& utf8) {
    if (!_focused) return;
    std::string text = _text;
    // The limit counts code points, not bytes.
    size_t length = DecodeUtf8(text).size();
    for (uint32_t c : DecodeUtf8(utf8)) {
        if (_characterLimit > 0 && length >= static_cast<size_t>(_characterLimit)) break;
        // A refused character is skipped and the rest still goes in: "1a2" typed into an empty
        // integer field gives "12".
        if (!Accepts(c, length)) continue;
        text += EncodeUtf8(c);
        ++length;
    }
    Change(std::move(text), true);
}

void InputField::OnKey(UiKey key) {
    if (!_focused) return;
    switch (key) {
        case UiKey::Backspace: {
            // Works on code points so that a character of several bytes is removed whole.
            std::vector<uint32_t> codepoints = DecodeUtf8(_text);
            if (codepoints.empty()) return;
            codepoints.pop_back();
            std::string text;
            for (uint32_t c : codepoints)
                text += EncodeUtf8(c);
            Change(std::move(text), true);
            break;
        }
        case UiKey::Return:
            EndEdit(false);
            break;
        case UiKey::Escape:
            EndEdit(true);
            break;
    }
}

}  // namespace engine
