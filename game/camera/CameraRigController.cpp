/*
 * Listens to game events and keeps one of four working virtual cameras switched on, leaving the
 * brain to blend between them. Awake picks the working set; the chopper events then find the
 * characters and aim the cameras, and the phase events switch views. The battle group is rebuilt
 * from the stored player and enemy at each phase start, so both have to be generated before that
 * event to be framed.
 */
#include "game/camera/CameraRigController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "game/core/InGameEvents.h"
#include "game/core/TagName.h"
#include "game/settings/GameSetting.h"

namespace game {

namespace {

void SetCameraObjectActive(engine::VirtualCamera* cam, bool active) {
    if (cam != nullptr) cam->GetGameObject().SetActive(active);
}

// The camera sits on the cockpit so it follows the chopper, not the body it hangs from.
void AimAt(engine::VirtualCamera* cam, const Chopper* chopper) {
    // A missing camera or cockpit leaves the camera's earlier follow and look-at targets as they
    // were.
    if (cam == nullptr || chopper == nullptr || chopper->Cockpit() == nullptr) return;
    engine::Transform& cockpit = chopper->Cockpit()->GetTransform();
    cam->SetFollow(&cockpit);
    cam->SetLookAt(&cockpit);
}

// The follow view keeps its authored direction but stands back far enough for the
// chopper's framing circle to fit the screen's narrow side, as the group views do: up close
// a wide chopper's wing left the screen on the flight into the next phase and the rebuild.
void FitFollowDistance(engine::VirtualCamera& cam, const engine::Vector3& authoredOffset, float radius) {
    const float authored = glm::length(authoredOffset);
    // A zero offset has no direction to stretch and would divide by zero below, as would a screen
    // height of 0.
    if (authored <= 0.0f || engine::Screen::Height() <= 0) return;
    const float aspect =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    const float needed = engine::VirtualCamera::FramingDistance(
        radius, CameraRigController::FOLLOW_FRAMING_SHARE, cam.FieldOfView(), aspect);
    // The factor never drops below 1, so the camera only moves back. With an authored length of
    // 10, a needed distance of 15 scales the offset by 1.5, while a needed 8 leaves it at 10.
    cam.SetFollowOffset(authoredOffset * std::max(1.0f, needed / authored));
}

}  // namespace

void CameraRigController::VisitFields(engine::FieldVisitor& v) {
    Field(v, "_brain", _brain);
    Field(v, "_buildPhaseCamTargetGroup", _buildPhaseCamTargetGroup);
    Field(v, "_battleCamTargetGroup", _battleCamTargetGroup);
    Field(v, "_buildPhaseCamProd", _buildPhaseCamProd);
    Field(v, "_battleCamProd", _battleCamProd);
    Field(v, "_playerCamProd", _playerCamProd);
    Field(v, "_enemyCamProd", _enemyCamProd);
    Field(v, "_playerCamMovableAreaProd", _playerCamMovableAreaProd);
    Field(v, "_buildPhaseCamCreative", _buildPhaseCamCreative);
    Field(v, "_battleCamCreative", _battleCamCreative);
    Field(v, "_playerCamCreative", _playerCamCreative);
    Field(v, "_enemyCamCreative", _enemyCamCreative);
    Field(v, "_playerCamMovableAreaCreative", _playerCamMovableAreaCreative);
}

void CameraRigController::Awake() {
    InGameEvents::Subscribe(this);
    const bool creative = GameSetting::General()->IsCreative();
    // The set that is not chosen goes dark here and stays so, because SetActiveCamera switches
    // only the four working cameras.
    for (engine::VirtualCamera* cam :
         {_buildPhaseCamProd.Get(), _battleCamProd.Get(), _playerCamProd.Get(), _enemyCamProd.Get()})
        SetCameraObjectActive(cam, !creative);
    for (engine::VirtualCamera* cam : {_buildPhaseCamCreative.Get(), _battleCamCreative.Get(),
                                       _playerCamCreative.Get(), _enemyCamCreative.Get()})
        SetCameraObjectActive(cam, creative);
    _buildPhaseCam = creative ? _buildPhaseCamCreative : _buildPhaseCamProd;
    _battleCam = creative ? _battleCamCreative : _battleCamProd;
    _playerCam = creative ? _playerCamCreative : _playerCamProd;
    _enemyCam = creative ? _enemyCamCreative : _enemyCamProd;
    // Kept from before any fitting, so each new chopper is fitted from the authored offset and not
    // from one already stretched for an earlier chopper.
    if (_playerCam) _playerCamAuthoredOffset = _playerCam->FollowOffset();
    _impulseSource.Reset(GetGameObject().GetComponent<engine::ImpulseSource>());
    // A blend of zero seconds makes this a cut.
    SetActiveCamera(_buildPhaseCam.Get(), 0.0f);
}

void CameraRigController::OnDestroy() {
    InGameEvents::Dispose(this);
}

void CameraRigController::SetActiveCamera(engine::VirtualCamera* cam, float transitionDuration) {
    // Set before the objects are switched, so the change of camera below uses this duration.
    if (_brain) _brain->SetDefaultBlend(engine::CameraBlendStyle::EaseInOut, transitionDuration);
    // Matching is by pointer: a `cam` outside the working four, or null, switches all of them off.
    for (engine::VirtualCamera* working :
         {_buildPhaseCam.Get(), _battleCam.Get(), _playerCam.Get(), _enemyCam.Get()})
        SetCameraObjectActive(working, working == cam);
}

void CameraRigController::ResetBattleCamTargetGroup() {
    if (!_battleCamTargetGroup) return;
    engine::TargetGroup& group = *_battleCamTargetGroup;
    // Runs from the last member down, so a removal does not shift the indexes still to be visited.
    for (int i = group.MemberCount() - 1; i >= 0; --i)
        group.RemoveMemberAt(i);
    // Radii are read afresh on each rebuild, so the framing follows the choppers as they are at
    // that phase start. A character without a chopper is left out.
    if (_player && _player->Chopper() != nullptr)
        group.AddMember(_player->GetTransform(), 1.0f,
                        static_cast<float>(_player->Chopper()->CameraTargetGroupRadius()));
    if (_enemy && _enemy->Chopper() != nullptr)
        group.AddMember(_enemy->GetTransform(), 1.0f,
                        static_cast<float>(_enemy->Chopper()->CameraTargetGroupRadius()));
}

void CameraRigController::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::ChopperGenerated: {
            const engine::GameObject* player = engine::GameObject::FindWithTag(TagName::PLAYER);
            _player.Reset(player != nullptr ? player->GetComponent<CharacterCore>() : nullptr);
            // Leaves before the flag and the event below, so setup is not reported as done without
            // a player chopper.
            if (!_player || _player->Chopper() == nullptr) break;
            AimAt(_playerCam.Get(), _player->Chopper());
            if (_playerCam)
                FitFollowDistance(*_playerCam, _playerCamAuthoredOffset,
                                  static_cast<float>(_player->Chopper()->CameraTargetGroupRadius()));
            if (_buildPhaseCamTargetGroup) {
                _buildPhaseCamTargetGroup->AddMember(
                    _player->GetTransform(), 1.0f,
                    static_cast<float>(_player->Chopper()->CameraTargetGroupRadius()));
            }
            // Set before the event is raised, so a listener that asks HasSetUpCameras already gets
            // true.
            _camerasSetUp = true;
            InGameEvents::Trigger(GameEventType::SuccessCameraInit);
            break;
        }
        case GameEventType::EnemyChopperGenerated: {
            const engine::GameObject* enemy = engine::GameObject::FindWithTag(TagName::ENEMY);
            // Each newly generated enemy replaces the stored one, and the battle group picks it up
            // at the next PhaseStarted.
            _enemy.Reset(enemy != nullptr ? enemy->GetComponent<EnemyCore>() : nullptr);
            if (_enemy) AimAt(_enemyCam.Get(), _enemy->Chopper());
            break;
        }
        case GameEventType::PlayerReachLastStartPos:
            SetActiveCamera(_buildPhaseCam.Get(), REBUILD_BLEND_SECONDS);
            break;
        case GameEventType::PhaseStarted:
            ResetBattleCamTargetGroup();
            SetActiveCamera(_battleCam.Get(), BATTLE_BLEND_SECONDS);
            break;
        case GameEventType::PhaseEnded:
        case GameEventType::LastPhaseEnded:
            SetActiveCamera(_playerCam.Get(), PHASE_END_BLEND_SECONDS);
            break;
        case GameEventType::PlayerDeath:
            // Disables the component, not its object. SetActiveCamera changes only objects, so
            // switching to the battle view later would not enable it again.
            if (_battleCam) _battleCam->SetEnabled(false);
            break;
        default:
            break;
    }
}

}  // namespace game
