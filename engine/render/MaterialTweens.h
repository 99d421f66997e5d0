#pragma once
// Tween shorthands for material colours, on the generic tweens (the material is the
// target, so the by-target calls find it):
//
//     MaterialTweens::Fade(*material, 0.0f, 1.0f).SetEase(Ease::Linear);

#include <string_view>

#include "engine/tween/Tweens.h"

namespace engine {

class Material;

class MaterialTweens {
public:
    static Tween& ColorTo(Material& material, const Color& end, float duration,
                          std::string_view property = "_Color");
    static Tween& Fade(Material& material, float endAlpha, float duration,
                       std::string_view property = "_Color");  // the colour's alpha only
};

}  // namespace engine
