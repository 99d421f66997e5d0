#pragma once
// The skin preview stage (tag "SkinDisplay"): one model per skin under `_charModels` (in
// the skin catalog's order) and `_guitarModels`, filmed by its own camera into a 512 x 512
// texture that windows show in a raw image. The camera is off unless a window showing the
// preview turns it on. The models' root can turn on a turntable: a full turn every 4 s,
// linear, forever, always restarting from the start angle.
//
// A character model is built the first time it is shown: each child of `_charModels` is
// the model's place, and `_charModelTemplates` (same order) names the model built in it,
// so a level that never opens a preview pays nothing for the pilots on this stage.

#include <memory>
#include <vector>

#include "engine/assets/TemplateAsset.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tween.h"
#include "game/settings/SettingEnums.h"

namespace game {

class SkinDisplay final : public engine::Component {
public:
    CHOPPER_COMPONENT(SkinDisplay)
    static constexpr int TEXTURE_SIZE = 512;
    static constexpr int DEPTH_BITS = 24;
    static constexpr float TURN_SECONDS = 4.0f;

    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_models", _models);
        Field(v, "_charModels", _charModels);
        Field(v, "_charModelTemplates", _charModelTemplates);
        Field(v, "_guitarModels", _guitarModels);
        Field(v, "_renderCamera", _renderCamera);
    }
    void OnValidate() override;  // one model template for each place under `_charModels`
    // Makes the texture and gives it to the camera (off), hides every model, builds the
    // turntable paused at its start angle.
    void Awake() override;

    engine::RenderTexture* RenderTexture() const { return _renderTexture.get(); }
    engine::Camera* RenderCamera() const { return _renderCamera.Get(); }
    void SetRender(bool isEnabled);
    // Shows the model `skinIndex` of the type's group only; turns the table on (from where
    // it stands), or puts it back at its start angle, paused.
    void SetSkinModel(SkinType skinType, int skinIndex, bool shouldRotate);

private:
    void HideAllSkins();
    void BuildCharModel(int skinIndex);

    engine::Handle<engine::Transform> _models;
    engine::Handle<engine::Transform> _charModels;
    std::vector<engine::Handle<engine::TemplateAsset>> _charModelTemplates;
    std::vector<bool> _charModelBuilt;
    engine::Handle<engine::Transform> _guitarModels;
    engine::Handle<engine::Camera> _renderCamera;
    std::unique_ptr<engine::RenderTexture> _renderTexture;
    engine::TweenHandle _modelRotateTween;
};

}  // namespace game
