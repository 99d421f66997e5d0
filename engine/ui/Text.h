#pragma once
// A line or block of text, with rich-text colour tags such as <color=red>...</color>.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text final : public Graphic {
public:
    CHOPPER_COMPONENT(Text)
    void VisitFields(FieldVisitor& v) override {
        Graphic::VisitFields(v);
        Field(v, "text", _text);
        Field(v, "fontSize", _fontSize);
        Field(v, "bold", _bold);
        Field(v, "alignment", _alignment);
        Field(v, "wrap", _wrap);
        Field(v, "richText", _richText);
    }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    bool Bold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    bool RichText() const { return _richText; }
    void SetRichText(bool rich) { _richText = rich; }

private:
    std::string _text;
    float _fontSize = 36.0f;
    bool _bold = false;
    TextAlignment _alignment = TextAlignment::MiddleCenter;
    bool _wrap = true;
    bool _richText = true;
};

}  // namespace engine
