#pragma once
// One drawn copy of a mesh as the instanced shaders read it. Internal to the renderer.

#include "engine/math/Math.h"

namespace engine {

struct MeshInstance {
    Matrix4x4 model{1.0f};
    Vector4 normalMatrix[3];  // columns of the inverse transpose; w unused
    Color color{1.0f};
    Color shade{1.0f};  // the outline pass keeps its width in x
};

}  // namespace engine
