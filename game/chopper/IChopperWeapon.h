#pragma once
// A weapon hung on a chopper: the guns and the saw.

#include "game/chopper/ChopperOwner.h"
#include "game/settings/AttachmentType.h"

namespace engine {
class Transform;
}

namespace game {

class IChopperWeapon {
public:
    virtual ~IChopperWeapon() = default;
    virtual ChopperOwner Owner() const = 0;
    virtual void SetOwner(ChopperOwner owner) = 0;
    virtual bool IsEditing() const = 0;
    virtual void SetIsEditing(bool editing) = 0;
    virtual bool IsValidPlacement() const = 0;
    virtual void SetIsValidPlacement(bool valid) = 0;
    virtual game::AttachmentType AttachmentType() const = 0;
    virtual void StartAction() = 0;         // fight: real shots or a live blade
    virtual void StartPreviewAction() = 0;  // build phase: short-lived shots, a harmless blade
    virtual void StopAction() = 0;
    virtual void SetKinematic(bool isKinematic) = 0;
    virtual void SetEditing(bool isEditing, engine::Transform* chopperTransform) = 0;
};

}  // namespace game
