#include "game/ui/skins/SkinDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void SkinDisplay::Awake() {
    _renderTexture = std::make_unique<engine::RenderTexture>(TEXTURE_SIZE, TEXTURE_SIZE, DEPTH_BITS);
    if (_renderCamera) {
        _renderCamera->SetTargetTexture(_renderTexture.get());
        _renderCamera->SetEnabled(false);
    }
    HideAllSkins();
    if (!_models) return;
    const engine::Vector3 start = _models->EulerAnglesWorld();
    _modelRotateTween = engine::Tweens::Rotate(*_models, start + engine::Vector3(0.0f, 360.0f, 0.0f),
                                               TURN_SECONDS, engine::RotateMode::FastBeyond360)
                            .SetEase(engine::Ease::Linear)
                            .SetLoops(-1, engine::LoopType::Restart)
                            .SetAutoKill(false);
    _modelRotateTween->Rewind();
}

void SkinDisplay::SetRender(bool isEnabled) {
    if (_renderCamera) _renderCamera->SetEnabled(isEnabled);
}

void SkinDisplay::HideAllSkins() {
    for (const engine::Handle<engine::Transform>& group : {_charModels, _guitarModels}) {
        if (!group) continue;
        for (int i = 0; i < group->ChildCount(); ++i)
            group->GetChild(i)->GetGameObject().SetActive(false);
    }
}

void SkinDisplay::SetSkinModel(SkinType skinType, int skinIndex, bool shouldRotate) {
    if (engine::Tween* turntable = _modelRotateTween.Get()) {
        if (shouldRotate) {
            turntable->Play();
        } else {
            turntable->Rewind();
        }
    }
    HideAllSkins();
    engine::Transform* group = skinType == SkinType::Character ? _charModels.Get()
                               : skinType == SkinType::Guitar  ? _guitarModels.Get()
                                                               : nullptr;
    if (group != nullptr && skinIndex >= 0 && skinIndex < group->ChildCount())
        group->GetChild(skinIndex)->GetGameObject().SetActive(true);
}

}  // namespace game
