#pragma once
// Vector and quaternion types of the engine, and the conventions every module shares:
// +X right, +Y up, +Z forward; Euler angles in degrees applied Z, then X, then Y.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Color = glm::vec4;  // r, g, b, a in 0..1
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

inline constexpr float DEG_TO_RAD = 0.017453292519943295f;
inline constexpr float RAD_TO_DEG = 57.29577951308232f;

inline constexpr Vector3 VECTOR3_ZERO{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 VECTOR3_ONE{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 VECTOR3_RIGHT{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 VECTOR3_UP{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 VECTOR3_FORWARD{0.0f, 0.0f, 1.0f};

inline const Quaternion QUATERNION_IDENTITY{1.0f, 0.0f, 0.0f, 0.0f};  // w, x, y, z

Quaternion Euler(const Vector3& degrees);  // q = qY * qX * qZ
Quaternion AngleAxis(float degrees, const Vector3& axis);
Vector3 EulerAngles(const Quaternion& rotation);  // each angle in [0, 360)
// The rotation that turns +Z to forward with +Y as near up as it can; identity for a zero forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = VECTOR3_UP);

bool Approximately(const Vector3& a, const Vector3& b);  // squared distance below 1e-10
bool Approximately(float a, float b);                    // relative float tolerance

float Clamp01(float value);
float Lerp(float a, float b, float t);  // t clamped to 0..1
float InverseLerp(float a, float b, float value);
float Repeat(float t, float length);
float DeltaAngle(float current, float target);  // shortest signed difference in degrees

}  // namespace engine
