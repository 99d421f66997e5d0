/*
 * Keeps the list of live cameras and the running shakes that the brains share. Cameras enter and
 * leave through Register and Unregister, and a brain calls UpdateCameras before it asks LiveCamera
 * which one to show. Shakes are stored with their start time and evaluated on demand, then dropped
 * at the end of a frame once they have run out.
 */
#include "engine/vcam/VcamSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/vcam/VirtualCamera.h"

namespace engine {

namespace {

// With no attack, 0.2 s sustain and 0.7 s decay, the strength is 1 at age 0.1, 0.5 at 0.55 and 0
// past 0.9. A zero attack time never reaches the division, since age is not below 0 there.
float Envelope(const CameraImpulse& impulse, float age) {
    const auto smooth = [](float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return t * t * (3.0f - 2.0f * t);
    };
    if (age < 0.0f || age > impulse.Duration()) return 0.0f;
    if (age < impulse.attackTime) return smooth(age / impulse.attackTime);
    const float decayAge = age - impulse.attackTime - impulse.sustainTime;
    if (decayAge <= 0.0f) return 1.0f;
    return impulse.decayTime > 0.0f ? 1.0f - smooth(decayAge / impulse.decayTime) : 0.0f;
}

}  // namespace

void VcamSystem::Register(VirtualCamera& camera) {
    // Removing the old entry first prevents duplicates, and the fresh stamp makes the camera the
    // latest among equals.
    Unregister(camera);
    _cameras.push_back({&camera, _nextStamp++});
}

void VcamSystem::Unregister(VirtualCamera& camera) {
    std::erase_if(_cameras, [&](const Entry& entry) { return entry.camera == &camera; });
}

uint64_t VcamSystem::ActivationStamp(const VirtualCamera& camera) const {
    for (const Entry& entry : _cameras) {
        if (entry.camera == &camera) return entry.stamp;
    }
    return 0;
}

VirtualCamera* VcamSystem::LiveCamera(int32_t cullingMask) const {
    const Entry* best = nullptr;
    for (const Entry& entry : _cameras) {
        const int layer = entry.camera->GetGameObject().Layer();
        // The mask is shifted as unsigned, so -1 simply means that all 32 layer bits are set.
        if (((static_cast<uint32_t>(cullingMask) >> layer) & 1u) == 0) continue;
        if (best == nullptr || entry.camera->Priority() > best->camera->Priority() ||
            (entry.camera->Priority() == best->camera->Priority() && entry.stamp > best->stamp)) {
            best = &entry;
        }
    }
    return best != nullptr ? best->camera : nullptr;
}

void VcamSystem::UpdateCameras(float deltaTime, float aspect) {
    const uint64_t frame = Engine::Instance().GetTime().frameCount;
    if (frame == _updatedFrame) return;
    _updatedFrame = frame;
    // Loops over a copy, so an update that registers or unregisters a camera does not invalidate
    // the iteration.
    for (const Entry& entry : std::vector<Entry>(_cameras))
        entry.camera->UpdateState(deltaTime, aspect);
}

void VcamSystem::AddImpulse(const CameraImpulse& impulse) {
    _impulses.push_back({impulse, Engine::Instance().GetTime().time});
}

Vector3 VcamSystem::ImpulseDisplacement() const {
    const double now = Engine::Instance().GetTime().time;
    Vector3 displacement{0.0f};
    for (const RunningImpulse& running : _impulses) {
        // Subtracted in double and only then narrowed, which keeps short ages exact after a long
        // running time.
        const float age = static_cast<float>(now - running.start);
        const float wave = std::sin(2.0f * glm::pi<float>() * running.impulse.frequency * age);
        displacement += running.impulse.velocity * (Envelope(running.impulse, age) * wave);
    }
    return displacement;
}

void VcamSystem::OnFrameEnd() {
    const double now = Engine::Instance().GetTime().time;
    std::erase_if(_impulses, [now](const RunningImpulse& running) {
        // Strictly greater, matching Envelope, which is already 0 beyond the duration.
        return now - running.start > static_cast<double>(running.impulse.Duration());
    });
}

VcamSystem& GetVcamSystem() {
    VcamSystem* system = Engine::Instance().GetSystem<VcamSystem>();
    if (system == nullptr) throw std::logic_error("the engine has no VcamSystem");
    return *system;
}

}  // namespace engine
