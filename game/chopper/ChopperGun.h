#pragma once
// The gun family: on top of the weapon's editing mode, a fire routine that spawns bullets
// at its own rhythm. Preview shots come at once and live briefly; action shots start after
// a short random pause and live 4 s. Each kind says where its muzzle is and how many shots
// make a cycle.

#include "engine/core/GameObject.h"
#include "game/chopper/ChopperWeapon.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"

namespace game {

struct Muzzle {
    engine::Vector3 position;
    engine::Vector3 direction;
};

class ChopperGun : public ChopperWeapon, public IEventSubscribable<GameEventType> {
public:
    static constexpr float ACTION_LIFETIME = 4.0f;
    static constexpr float FIRST_SHOT_MIN = 0.8f;
    static constexpr float FIRST_SHOT_MAX = 1.2f;
    static constexpr float SHOT_SPACING = 0.1f;  // between the shots of one cycle

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEvent(GameEventType eventType) override { (void)eventType; }

    void StartAction() override;
    void StartPreviewAction() override;
    void StopAction() override;
    bool IsFiring() const { return _fireRoutine.IsRunning(); }
    float FireInterval() const { return _fireInterval; }
    float BulletThrust() const { return _bulletThrust; }  // the speed each shot leaves with

protected:
    virtual Muzzle PickMuzzle() const = 0;
    virtual int ShotsPerCycle() const { return 1; }
    virtual float PreviewLifetime() const { return 0.2f; }

private:
    engine::Routine FireWithInterval(bool isPreview);
    void FireOne(bool isPreview);

    float _fireInterval = 1.0f;
    float _bulletThrust = 10.0f;
    engine::Handle<engine::GameObject> _bulletTemplate;
    engine::RoutineHandle _fireRoutine;
};

}  // namespace game
