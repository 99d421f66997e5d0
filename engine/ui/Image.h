#pragma once
// A picture: a sprite (or plain colour without one) stretched over the rectangle, or
// filled part-way (horizontal, vertical or radial from an origin) by a fill amount.
// With preserveAspect the sprite keeps its proportions inside the rectangle.

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

template <>
struct EnumNames<ImageType> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"Simple", "Filled"};
        return names;
    }
};
template <>
struct EnumNames<FillMethod> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"Horizontal", "Vertical", "Radial360"};
        return names;
    }
};

class Image : public Graphic {
public:
    CHOPPER_COMPONENT(Image)
    void VisitFields(FieldVisitor& v) override {
        Graphic::VisitFields(v);
        Field(v, "_sprite", _sprite);
        Field(v, "_imageType", _type);
        Field(v, "_fillMethod", _fillMethod);
        Field(v, "_fillOrigin", _fillOrigin);
        Field(v, "_fillAmount", _fillAmount);
        Field(v, "_fillClockwise", _fillClockwise);
        Field(v, "_preserveAspect", _preserveAspect);
    }

    Sprite* GetSprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite) { _sprite.Reset(sprite); }
    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
    // 2 top, 3 left.
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    void SetNativeSize();  // the rectangle takes the sprite's pixel size

    Rect DrawRect() const;
    UiTextureRef MainTexture() const override {
        return _sprite ? UiTextureRef{UiTextureKind::Sprite, _sprite.Get()} : UiTextureRef{};
    }  // the rectangle, narrowed to the sprite's aspect when preserved

protected:
    void PopulateMesh(UiMesh& mesh) const override;

private:
    void PopulateRadial(UiMesh& mesh, const Rect& rect, const Color& color) const;

    Handle<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int32_t _fillOrigin = 0;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

}  // namespace engine
