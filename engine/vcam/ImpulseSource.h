#pragma once
// A camera shake source: each call starts a shake that every virtual camera with an
// impulse gain feels. A disabled source makes no shakes.

#include "engine/core/Component.h"
#include "engine/vcam/VcamSystem.h"

namespace engine {

class ImpulseSource final : public Component {
public:
    CHOPPER_COMPONENT(ImpulseSource)
    void VisitFields(FieldVisitor& v) override;
    bool IsBehaviour() const override { return false; }

    void GenerateImpulse();                         // with the default velocity
    void GenerateImpulse(const Vector3& velocity);  // direction and size of the shake
    void GenerateImpulseWithForce(float force);     // the default velocity times force

    const Vector3& DefaultVelocity() const { return _defaultVelocity; }
    void SetDefaultVelocity(const Vector3& velocity) { _defaultVelocity = velocity; }
    float AmplitudeGain() const { return _amplitudeGain; }
    void SetAmplitudeGain(float gain) { _amplitudeGain = gain; }

private:
    Vector3 _defaultVelocity{0.0f, -0.3f, 0.0f};
    float _amplitudeGain = 1.0f;
    float _frequencyGain = 1.0f;  // times the base 12 Hz
    float _attackTime = 0.0f;
    float _sustainTime = 0.2f;
    float _decayTime = 0.7f;
};

}  // namespace engine
