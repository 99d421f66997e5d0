#pragma once
// Sets one far clip distance on every virtual camera at or below its object, active or
// not, before its first frame: the arena never needs more, and a short far plane keeps the
// depth buffer precise for the outlines.

#include "engine/core/Component.h"

namespace game {

class AutoQualityCamera final : public engine::Component {
public:
    CHOPPER_COMPONENT(AutoQualityCamera)
    static constexpr float FAR_CLIP_PLANE = 500.0f;

    void Start() override;  // SetFarClipPlane
    void SetFarClipPlane();
};

}  // namespace game
