/*
 * Turns game events into changes of the level caption, boss caption and steering hint, and plays
 * the stolen weapon notice on request. Awake subscribes and hides the parts that are revealed
 * later; OnDestroy ends the subscription. The notice runs on tweens alone: one sequence pops the
 * group in, holds it and shrinks it, while a separate endless turn spins the burst until that
 * sequence completes.
 */
#include "game/ui/PlayingWindowHandler.h"

#include <fmt/format.h>

#include "engine/services/Localization.h"
#include "engine/tween/Tweens.h"
#include "game/core/InGameEvents.h"
#include "game/flow/GameManager.h"
#include "game/save/SaveDataManager.h"
#include "game/settings/GameSetting.h"

namespace game {

using engine::Tweens;

void PlayingWindowHandler::Awake() {
    InGameEvents::Subscribe(this);
    if (_nowLevelText) _nowLevelText->SetText("");
    if (_bossBattleText) _bossBattleText->SetActive(false);
    if (_stolenWeaponUIGroup) _stolenWeaponUIGroup->GetGameObject().SetActive(false);
    if (_joystickNav) _joystickNav->GetGameObject().SetActive(false);
}

void PlayingWindowHandler::OnDestroy() {
    InGameEvents::Dispose(this);
}

void PlayingWindowHandler::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::StageLoaded:
            if (_nowLevelText && SaveDataManager::Instance() != nullptr) {
                // The level being played is one past those cleared, so 4 clears show level 5.
                // Widening first keeps the addition from overflowing.
                const int64_t level = int64_t{SaveDataManager::Instance()->Data().ClearCount()} + 1;
                _nowLevelText->SetText(
                    fmt::format("{0} {1}", engine::Localization::GetTerm("Generic/Level"), level));
            }
            break;
        case GameEventType::LevelStartButtonPressed:
            if (GameSetting::General()->IsCreative() || !_joystickNav) break;
            _joystickNav->GetGameObject().SetActive(true);
            _joystickNav->Animate();
            break;
        case GameEventType::BossBattleButtonPressed:
            if (_nowLevelText) _nowLevelText->GetGameObject().SetActive(false);
            if (_bossBattleText) _bossBattleText->SetActive(true);
            break;
        default:
            break;
    }
}

void PlayingWindowHandler::ShowStoleWeaponUI(AttachmentType attachmentType) {
    if (GameSetting::General()->IsCreative() || !_stolenWeaponUIGroup) return;
    if (_stolenWeaponImage)
        _stolenWeaponImage->SetSprite(GameSetting::Attachment()->GetInfo(attachmentType).ButtonImage());
    engine::Transform& group = *_stolenWeaponUIGroup;
    // The notice sequence has the group as its target, so this ends one still showing, and a
    // second weapon restarts from scale zero.
    Tweens::Kill(&group);
    group.SetLocalScale(engine::Vector3(0.0f));
    group.GetGameObject().SetActive(true);

    const engine::Handle<engine::Transform> burst = _stolenWeaponRadialImage;
    if (burst) {
        // Rewound before it is killed, so the burst starts from the same angle for each notice.
        Tweens::Rewind(burst.Get());
        Tweens::Kill(burst.Get());
        engine::Vector3 angles = burst->LocalEulerAngles();
        angles.z -= 360.0f;
        Tweens::LocalRotate(*burst, angles, BURST_TURN_SECONDS, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1);
    }
    const engine::Handle<engine::Transform> groupHandle(&group);
    // The whole notice takes 0.25 + 2.0 + 0.2 = 2.45 seconds.
    engine::Sequence& notice = Tweens::NewSequence();
    notice.Append(Tweens::Scale(group, 1.0f, NOTICE_IN_SECONDS).SetEase(engine::Ease::OutBack))
        .AppendInterval(NOTICE_HOLD_SECONDS)
        .Append(Tweens::Scale(group, 0.0f, NOTICE_OUT_SECONDS).SetEase(engine::Ease::Linear));
    notice.SetTarget(&group);
    notice.OnComplete([burst, groupHandle] {
        // The turn loops without end, so it has to be stopped here.
        if (burst) {
            Tweens::Rewind(burst.Get());
            Tweens::Kill(burst.Get());
        }
        if (groupHandle) groupHandle->GetGameObject().SetActive(false);
    });
}

void PlayingWindowHandler::OnClickReloadButton() {
    GameManager::ReloadMainScene();
}

}  // namespace game
