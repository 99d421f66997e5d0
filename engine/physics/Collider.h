#pragma once
// Colliders give a scene object a shape in the physics world. A collider belongs to the
// nearest enabled Rigidbody on its object or above it; without one it is static. Its world
// size follows the object's lossy scale. A trigger reports overlaps instead of pushing.
// Disabling a collider (the component's enabled flag) takes it out of the world at once
// and ends its contacts without exit callbacks. A collider on a child of its body keeps
// the offset it had when it joined the body; rescaling its object refits the shape.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Rigidbody;
namespace physics_detail {
struct ColliderState;
}

class Collider : public Component {
public:
    ~Collider() override;
    bool IsBehaviour() const override { return false; }
    void VisitFields(FieldVisitor& visitor) override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    const Vector3& Center() const { return _center; }  // in the object's local space
    void SetCenter(const Vector3& center);

    Rigidbody* AttachedRigidbody() const;  // the body this collider moves with, or null
    Vector3 WorldCenter() const;

    void OnEnable() override;
    void OnDisable() override;

    physics_detail::ColliderState* State() const { return _state; }  // physics-internal

protected:
    Collider() = default;
    void ShapeChanged();  // geometry edited: the world rebuilds the shape before its next use

private:
    friend class PhysicsWorld;

    bool _isTrigger = false;
    Vector3 _center{0.0f};
    physics_detail::ColliderState* _state = nullptr;  // null while out of the world
};

class SphereCollider final : public Collider {
public:
    CHOPPER_COMPONENT(SphereCollider)
    void VisitFields(FieldVisitor& visitor) override;

    float Radius() const { return _radius; }  // in local units, before scale
    void SetRadius(float radius);
    float WorldRadius() const;  // scaled by the largest absolute lossy-scale axis

private:
    float _radius = 0.5f;
};

class BoxCollider final : public Collider {
public:
    CHOPPER_COMPONENT(BoxCollider)
    void VisitFields(FieldVisitor& visitor) override;

    const Vector3& Size() const { return _size; }  // full edge lengths in local units
    void SetSize(const Vector3& size);
    Vector3 WorldSize() const;

private:
    Vector3 _size{1.0f};
};

enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

class CapsuleCollider final : public Collider {
public:
    CHOPPER_COMPONENT(CapsuleCollider)
    void VisitFields(FieldVisitor& visitor) override;

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }  // end to end, caps included
    void SetHeight(float height);
    CapsuleDirection Direction() const { return _direction; }
    void SetDirection(CapsuleDirection direction);
    float WorldRadius() const;
    float WorldHeight() const;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    CapsuleDirection _direction = CapsuleDirection::Y;
};

template <>
struct EnumNames<CapsuleDirection> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names{"X", "Y", "Z"};
        return names;
    }
};

}  // namespace engine
