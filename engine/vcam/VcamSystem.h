#pragma once
// The virtual cameras that are live (enabled on active objects) and the camera shakes
// under way, shared by every camera brain of the running engine.

#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Math.h"

namespace engine {

class VirtualCamera;

// A shake: a wave along `velocity` under an attack-sustain-decay envelope.
struct CameraImpulse {
    Vector3 velocity{0.0f};   // direction and size of the shake, world units
    float frequency = 12.0f;  // Hz
    float attackTime = 0.0f;
    float sustainTime = 0.2f;
    float decayTime = 0.7f;
    float Duration() const { return attackTime + sustainTime + decayTime; }
};

class VcamSystem final : public IEngineSystem {
public:
    // Called by VirtualCamera when it becomes live or stops being live.
    void Register(VirtualCamera& camera);
    void Unregister(VirtualCamera& camera);
    uint64_t ActivationStamp(const VirtualCamera& camera) const;  // 0 when not live

    // The highest priority live camera on a layer in `cullingMask`; among equals, the one
    // activated last. Null when there is none.
    VirtualCamera* LiveCamera(int32_t cullingMask) const;
    // Updates every live camera once per frame (later calls in the same frame do nothing).
    void UpdateCameras(float deltaTime, float aspect);

    void AddImpulse(const CameraImpulse& impulse);  // starts now (scaled game time)
    Vector3 ImpulseDisplacement() const;            // sum of the shakes, now
    int ActiveImpulseCount() const { return static_cast<int>(_impulses.size()); }

    void OnFrameEnd() override;  // drops finished shakes

private:
    struct Entry {
        VirtualCamera* camera;
        uint64_t stamp;
    };
    struct RunningImpulse {
        CameraImpulse impulse;
        double start;
    };

    std::vector<Entry> _cameras;
    uint64_t _nextStamp = 1;
    uint64_t _updatedFrame = 0;
    std::vector<RunningImpulse> _impulses;
};

// The running engine's vcam system; throws if the engine has none.
VcamSystem& GetVcamSystem();

}  // namespace engine
