#pragma once
// How the camera brain moves from one virtual camera to the next.

#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/vcam/CameraState.h"

namespace engine {

enum class CameraBlendStyle { Cut, EaseInOut, EaseIn, EaseOut, Linear };

template <>
struct EnumNames<CameraBlendStyle> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"Cut", "EaseInOut", "EaseIn", "EaseOut",
                                                            "Linear"};
        return names;
    }
};

struct CameraBlendDefinition {
    CameraBlendStyle _style = CameraBlendStyle::EaseInOut;
    float _time = 2.0f;  // seconds; 0 cuts

    void VisitFields(FieldVisitor& v) {
        Field(v, "_style", _style);
        Field(v, "_time", _time);
    }
    bool IsCut() const { return _style == CameraBlendStyle::Cut || _time <= 0.0f; }
};

// The eased share of the blend done at `t` in 0..1 (ease-in-out: zero slope at both ends).
float EvaluateBlend(CameraBlendStyle style, float t);

// A running blend from a fixed pose to a moving target.
class CameraBlend {
public:
    CameraBlend() = default;
    CameraBlend(const CameraState& from, const CameraBlendDefinition& definition)
        : _from(from), _definition(definition) {}

    void Advance(float deltaTime) { _elapsed += deltaTime; }
    bool IsFinished() const { return _elapsed >= _definition._time - 1e-5f; }  // float sums of frames
    float Elapsed() const { return _elapsed; }
    float Duration() const { return _definition._time; }
    float Weight() const;  // eased share of the target, 0..1
    CameraState Evaluate(const CameraState& to) const { return LerpCameraState(_from, to, Weight()); }

private:
    CameraState _from;
    CameraBlendDefinition _definition;
    float _elapsed = 0.0f;
};

}  // namespace engine
