#pragma once
// Joints tie the body on their own object to a connected body (or to the world when none
// is set). They are set up property by property after AddComponent. Enabling the joint and
// setting its connected body, anchor or axis take the joint's frames from where the
// objects stand at that moment, so it holds the bodies as they are ("auto-configured"
// anchors); the constraint itself is built before the next physics step or query.
// Destroying the component removes the constraint at the end of the frame. A connected
// body that is destroyed leaves the joint inert. A joint needs a Rigidbody on its object.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Rigidbody;
namespace physics_detail {
struct JointState;
}

class Joint : public Component {
public:
    ~Joint() override;
    bool IsBehaviour() const override { return false; }
    void VisitFields(FieldVisitor& visitor) override;

    Rigidbody* ConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);            // null: the world
    const Vector3& Anchor() const { return _anchor; }  // in the object's local space
    void SetAnchor(const Vector3& anchor);
    bool EnableCollision() const { return _enableCollision; }  // between the two bodies
    void SetEnableCollision(bool enableCollision);

    void OnEnable() override;
    void OnDisable() override;

    physics_detail::JointState* State() const { return _state; }  // physics-internal
    bool IsConnectedBodyLost() const;  // a body was set and has been destroyed since

protected:
    Joint() = default;
    void Reconfigure();      // anchors or bodies changed: frames are taken anew from the poses
    void SettingsChanged();  // springs or limits changed: same frames, new settings

private:
    friend class PhysicsWorld;

    Handle<Rigidbody> _connectedBody;
    Vector3 _anchor{0.0f};
    bool _enableCollision = false;
    physics_detail::JointState* _state = nullptr;
};

}  // namespace engine
