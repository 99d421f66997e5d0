#pragma once
// A line or block of text, with rich-text colour tags such as <color=red>...</color>,
// drawn from the glyph atlas in DejaVu Sans (Bold when bold is set).

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text final : public Graphic {
public:
    CHOPPER_COMPONENT(Text)
    void VisitFields(FieldVisitor& v) override {
        Graphic::VisitFields(v);
        Field(v, "_text", _text);
        Field(v, "_fontSize", _fontSize);
        Field(v, "_bold", _bold);
        Field(v, "_alignment", _alignment);
        Field(v, "_wrap", _wrap);
        Field(v, "_richText", _richText);
        Field(v, "_lineSpacing", _lineSpacing);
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
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }

    TextSettings Settings() const;  // the drawing colour included
    TextLayout Layout() const;      // placed in the current rectangle
    float PreferredWidth() const;   // one unwrapped line per line break
    float PreferredHeight() const;  // wrapped to the current width
    UiTextureRef MainTexture() const override { return {UiTextureKind::GlyphAtlas, nullptr}; }

protected:
    void PopulateMesh(UiMesh& mesh) const override;

private:
    std::string _text;
    float _fontSize = 36.0f;
    bool _bold = false;
    TextAlignment _alignment = TextAlignment::MiddleCenter;
    bool _wrap = true;
    bool _richText = true;
    float _lineSpacing = 1.0f;
};

}  // namespace engine
