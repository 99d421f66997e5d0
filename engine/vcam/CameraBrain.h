#pragma once
// Drives the real camera on its object from the virtual cameras: each frame (late, after
// everything has moved) it updates the live virtual cameras, picks the one to show and
// blends to it with the default blend whenever that one changes. Without a live virtual
// camera the camera stays where it is.

#include "engine/core/Component.h"
#include "engine/vcam/CameraBlend.h"

namespace engine {

class Camera;
class VirtualCamera;

class CameraBrain final : public Component {
public:
    CHOPPER_COMPONENT(CameraBrain)
    void VisitFields(FieldVisitor& v) override;
    void LateUpdate() override;

    const CameraBlendDefinition& DefaultBlend() const { return _defaultBlend; }
    void SetDefaultBlend(const CameraBlendDefinition& blend) { _defaultBlend = blend; }
    void SetDefaultBlend(CameraBlendStyle style, float seconds);
    bool IgnoreTimeScale() const { return _ignoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { _ignoreTimeScale = ignore; }

    VirtualCamera* ActiveVirtualCamera() const { return _active.Get(); }
    bool IsBlending() const { return _blending; }
    const CameraBlend& ActiveBlend() const { return _blend; }  // meaningful while blending

private:
    void Apply(const CameraState& state);

    CameraBlendDefinition _defaultBlend;
    bool _ignoreTimeScale = false;  // blends run in scaled time unless set
    Handle<VirtualCamera> _active;
    CameraBlend _blend;
    bool _blending = false;
    bool _hasOutput = false;  // a virtual camera has been shown at least once
    CameraState _output;      // what was last shown, before shake
};

}  // namespace engine
