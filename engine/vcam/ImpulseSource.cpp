/*
 * Turns a component's settings into a CameraImpulse and hands it to the vcam system, which plays
 * it from then on.
 */
#include "engine/vcam/ImpulseSource.h"

namespace engine {

namespace {
constexpr float BASE_FREQUENCY = 12.0f;  // Hz: a quick rattle rather than a sway
}

void ImpulseSource::VisitFields(FieldVisitor& v) {
    Field(v, "_defaultVelocity", _defaultVelocity);
    Field(v, "_amplitudeGain", _amplitudeGain);
    Field(v, "_frequencyGain", _frequencyGain);
    Field(v, "_attackTime", _attackTime);
    Field(v, "_sustainTime", _sustainTime);
    Field(v, "_decayTime", _decayTime);
}

void ImpulseSource::GenerateImpulse() {
    GenerateImpulse(_defaultVelocity);
}

void ImpulseSource::GenerateImpulseWithForce(float force) {
    // A force of 2 turns the initial default velocity (0, -0.3, 0) into (0, -0.6, 0).
    GenerateImpulse(_defaultVelocity * force);
}

void ImpulseSource::GenerateImpulse(const Vector3& velocity) {
    // The other two calls end up here, so this check covers them too.
    if (!IsActiveAndEnabled()) return;
    CameraImpulse impulse;
    impulse.velocity = velocity * _amplitudeGain;
    impulse.frequency = BASE_FREQUENCY * _frequencyGain;
    impulse.attackTime = _attackTime;
    impulse.sustainTime = _sustainTime;
    impulse.decayTime = _decayTime;
    GetVcamSystem().AddImpulse(impulse);
}

}  // namespace engine
