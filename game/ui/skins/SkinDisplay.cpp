/*
 * Shows one skin model at a time on a turntable and draws it through its own camera into a
 * texture. Awake makes the texture, leaves the camera off, hides the models and prepares the
 * endless turn; SetRender then switches the camera and SetSkinModel picks the model. A skin index
 * is the position of a child under its group, and character models given as templates are built in
 * that child when first chosen.
 */
#include "game/ui/skins/SkinDisplay.h"

#include <string>

#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void SkinDisplay::OnValidate() {
    if (_charModelTemplates.empty() || !_charModels) return;
    const int places = _charModels->ChildCount();
    // Templates and places are paired by index, so the counts must match: template 3 is built
    // under child 3.
    if (static_cast<int>(_charModelTemplates.size()) != places)
        throw engine::ContentError("_charModelTemplates: " + std::to_string(_charModelTemplates.size()) +
                                   " templates for " + std::to_string(places) + " places under _charModels");
}

void SkinDisplay::Awake() {
    _renderTexture = std::make_unique<engine::RenderTexture>(TEXTURE_SIZE, TEXTURE_SIZE, DEPTH_BITS);
    if (_renderCamera) {
        _renderCamera->SetTargetTexture(_renderTexture.get());
        _renderCamera->SetEnabled(false);
    }
    HideAllSkins();
    if (!_models) return;
    const engine::Vector3 start = _models->EulerAnglesWorld();
    // The end angle lies a full turn past the start, for example 30 to 390 degrees. Both are the
    // same orientation, so the restart shows no jump, and the linear ease keeps the speed even
    // across it.
    _modelRotateTween = engine::Tweens::Rotate(*_models, start + engine::Vector3(0.0f, 360.0f, 0.0f),
                                               TURN_SECONDS, engine::RotateMode::FastBeyond360)
                            .SetEase(engine::Ease::Linear)
                            .SetLoops(-1, engine::LoopType::Restart)
                            .SetAutoKill(false);
    // Puts the models back at their starting angle; SetSkinModel starts the turn with Play.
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
    // An index outside the group, or another skin type, leaves every model hidden, since the
    // hiding has already been done. The check also covers the GetChild calls here and in
    // BuildCharModel.
    if (group == nullptr || skinIndex < 0 || skinIndex >= group->ChildCount()) return;
    if (skinType == SkinType::Character) BuildCharModel(skinIndex);
    group->GetChild(skinIndex)->GetGameObject().SetActive(true);
}

// Built in its hidden place, the model wakes when the place is shown, as an authored one would.
void SkinDisplay::BuildCharModel(int skinIndex) {
    const auto index = static_cast<size_t>(skinIndex);
    // A place with no template is shown with whatever it already holds.
    if (index >= _charModelTemplates.size() || !_charModelTemplates[index]) return;
    _charModelBuilt.resize(_charModelTemplates.size(), false);
    // Without this flag, choosing the same skin again would put a second copy under its place.
    if (_charModelBuilt[index]) return;
    _charModelBuilt[index] = true;
    engine::Instantiate(_charModelTemplates[index]->Root(), _charModels->GetChild(skinIndex));
}

}  // namespace game
