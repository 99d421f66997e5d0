#pragma once
// Chooses the live virtual camera as the level goes: the build view at the start (a cut),
// the battle view at each phase start (both choppers framed by a target group), the
// player's view when a phase ends, the build view again for the rebuild. The scene holds a
// production and a creative set of cameras; the general settings pick one at creation.

#include <array>

#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/ImpulseSource.h"
#include "engine/vcam/TargetGroup.h"
#include "engine/vcam/VirtualCamera.h"
#include "game/camera/CameraMovableArea.h"
#include "game/characters/CharacterCore.h"
#include "game/characters/EnemyCore.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"

namespace game {

class CameraRigController final : public engine::Component, public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(CameraRigController)
    static constexpr float REBUILD_BLEND_SECONDS = 0.3f;
    static constexpr float BATTLE_BLEND_SECONDS = 0.5f;
    static constexpr float PHASE_END_BLEND_SECONDS = 1.7f;
    static constexpr float FOLLOW_FRAMING_SHARE =
        0.9f;  // of the narrow side the player's view gives its chopper

    void VisitFields(engine::FieldVisitor& v) override;
    // Subscribes, shows the selected set's cameras only, and cuts to the build view.
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEvent(GameEventType eventType) override;

    // An ease-in-out blend of that length to `cam`; the other working cameras' objects go off.
    void SetActiveCamera(engine::VirtualCamera* cam, float transitionDuration);
    // Empties the battle group, then frames the player and the latest enemy in it.
    void ResetBattleCamTargetGroup();

    engine::VirtualCamera* BuildPhaseCam() const { return _buildPhaseCam.Get(); }
    engine::VirtualCamera* BattleCam() const { return _battleCam.Get(); }
    engine::VirtualCamera* PlayerCam() const { return _playerCam.Get(); }
    engine::VirtualCamera* EnemyCam() const { return _enemyCam.Get(); }
    engine::ImpulseSource* ImpulseSource() const { return _impulseSource.Get(); }
    // True once the player's chopper has been framed (SuccessCameraInit was raised).
    bool HasSetUpCameras() const { return _camerasSetUp; }

private:
    engine::Handle<engine::CameraBrain> _brain;
    engine::Handle<engine::TargetGroup> _buildPhaseCamTargetGroup;
    engine::Handle<engine::TargetGroup> _battleCamTargetGroup;
    engine::Handle<engine::VirtualCamera> _buildPhaseCamProd;
    engine::Handle<engine::VirtualCamera> _battleCamProd;
    engine::Handle<engine::VirtualCamera> _playerCamProd;
    engine::Handle<engine::VirtualCamera> _enemyCamProd;
    engine::Handle<CameraMovableArea> _playerCamMovableAreaProd;  // for designers; the rig does not move it
    engine::Handle<engine::VirtualCamera> _buildPhaseCamCreative;
    engine::Handle<engine::VirtualCamera> _battleCamCreative;
    engine::Handle<engine::VirtualCamera> _playerCamCreative;
    engine::Handle<engine::VirtualCamera> _enemyCamCreative;
    engine::Handle<CameraMovableArea> _playerCamMovableAreaCreative;

    engine::Handle<engine::VirtualCamera> _buildPhaseCam;
    engine::Handle<engine::VirtualCamera> _battleCam;
    bool _camerasSetUp = false;
    engine::Handle<engine::VirtualCamera> _playerCam;
    engine::Handle<engine::VirtualCamera> _enemyCam;
    engine::Handle<engine::ImpulseSource> _impulseSource;
    engine::Handle<CharacterCore> _player;
    engine::Handle<EnemyCore> _enemy;
    engine::Vector3 _playerCamAuthoredOffset{0.0f};
};

}  // namespace game
