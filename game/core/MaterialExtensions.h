#pragma once
// Helpers on materials.

#include "engine/render/Material.h"

namespace game::MaterialExtensions {

enum class RenderMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

// Sets "_Mode", then the blend set-up of the mode: the "RenderType" override tag,
// "_SrcBlend", "_DstBlend" and "_ZWrite", the alpha keywords and the render queue. A
// value outside the enumeration changes nothing but "_Mode".
void ChangeRenderMode(engine::Material& material, RenderMode mode);

}  // namespace game::MaterialExtensions
