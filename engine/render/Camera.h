#pragma once
// A perspective camera looking along its transform's +Z. It clears to the sky or a
// colour, draws the layers in its culling mask and renders to the screen or into a render
// texture; cameras draw in depth order, render-texture cameras before the screen.
// Screen points are pixels from the bottom-left of the camera's target, with z the
// distance in front of the camera along its forward axis.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Ray.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

template <>
struct EnumNames<CameraClearFlags> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"Skybox", "SolidColor", "Depth", "Nothing"};
        return names;
    }
};

class Camera final : public Component {
public:
    CHOPPER_COMPONENT(Camera)
    bool IsBehaviour() const override { return false; }
    void VisitFields(FieldVisitor& v) override;

    static Camera* Main();                     // the first enabled camera tagged "MainCamera", or null
    static std::vector<Camera*> AllCameras();  // enabled cameras on active objects, in drawing order

    float FieldOfView() const { return _fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    const Color& BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
    int32_t CullingMask() const { return _cullingMask; }  // bit n draws layer n; -1 draws all
    void SetCullingMask(int32_t mask) { _cullingMask = mask; }
    bool DrawsLayer(int layer) const { return (static_cast<uint32_t>(_cullingMask) >> layer) & 1u; }
    float Depth() const { return _depth; }  // lower draws first
    void SetDepth(float depth) { _depth = depth; }

    RenderTexture* TargetTexture() const { return _targetTexture.Get(); }  // null: the screen
    void SetTargetTexture(RenderTexture* texture) { _targetTexture.Reset(texture); }

    int PixelWidth() const;  // of the target
    int PixelHeight() const;
    float Aspect() const;  // width over height

    Matrix4x4 ProjectionMatrix() const;     // left-handed, depth -1..1
    Matrix4x4 WorldToCameraMatrix() const;  // the view matrix: scale of the transform ignored
    Matrix4x4 ViewProjectionMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;  // x, y in 0..1 on screen
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;   // z: distance in front
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;  // from the near plane; z ignored

private:
    float _fieldOfView = 60.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    int32_t _cullingMask = -1;
    float _depth = 0.0f;
    Handle<RenderTexture> _targetTexture;
};

}  // namespace engine
