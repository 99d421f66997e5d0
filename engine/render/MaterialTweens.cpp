/*
 * Builds colour tweens from a getter and a setter that go through the material by property name,
 * and tags each with the material as its target.
 */
#include "engine/render/MaterialTweens.h"

#include <string>

#include "engine/render/Material.h"

namespace engine {

Tween& MaterialTweens::ColorTo(Material& material, const Color& end, float duration,
                               std::string_view property) {
    // The callbacks run after this call returns, so each owns a copy of the name; the material is
    // held by reference and must outlive them.
    return Tweens::To<Color>(
               [&material, name = std::string(property)] { return material.GetColor(name); },
               [&material, name = std::string(property)](const Color& c) { material.SetColor(name, c); }, end,
               duration)
        .SetTarget(&material);
}

Tween& MaterialTweens::Fade(Material& material, float endAlpha, float duration, std::string_view property) {
    return Tweens::To<float>([&material, name = std::string(property)] { return material.GetColor(name).a; },
                             [&material, name = std::string(property)](const float& a) {
                                 // Reading the colour afresh keeps red, green and blue changes
                                 // made during the fade: (1, 0, 0, 1) with a = 0.25 becomes (1, 0,
                                 // 0, 0.25).
                                 Color color = material.GetColor(name);
                                 color.a = a;
                                 material.SetColor(name, color);
                             },
                             endAlpha, duration)
        .SetTarget(&material);
}

}  // namespace engine
