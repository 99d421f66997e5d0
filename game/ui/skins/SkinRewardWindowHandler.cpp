/*
 * Ties the reward window to the shared preview stage, found once by its tag: the stage's texture
 * and camera are taken before the window appears and the camera is released after it has gone, so
 * both calls must come in pairs.
 */
#include "game/ui/skins/SkinRewardWindowHandler.h"

#include "engine/core/GameObject.h"
#include "game/core/TagName.h"
#include "game/flow/GameManager.h"

namespace game {

void SkinRewardWindowHandler::Awake() {
    if (const engine::GameObject* display = engine::GameObject::FindWithTag(TagName::SKIN_DISPLAY))
        _skinDisplay.Reset(display->GetComponent<SkinDisplay>());
}

void SkinRewardWindowHandler::WindowWillAppear() {
    // Without a stage the window still opens; only the preview is left out.
    if (!_skinDisplay) return;
    if (_skinDisplayRawImage) _skinDisplayRawImage->SetTexture(_skinDisplay->RenderTexture());
    _skinDisplay->SetRender(true);
}

void SkinRewardWindowHandler::WindowDidAppear() {
    for (const engine::Handle<engine::ParticleSystem>& confetti : _confettiEffects) {
        if (confetti) confetti->Play();
    }
}

void SkinRewardWindowHandler::WindowDidDisappear() {
    if (_skinDisplay) _skinDisplay->SetRender(false);
}

void SkinRewardWindowHandler::OnClickNotUseButton() {
    GameManager::ReloadMainScene();
}

}  // namespace game
