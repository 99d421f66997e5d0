#pragma once
// The steering hint of the playing window: a finger that traces the steering gesture
// along the children of its path object as a closed loop, then fades away. Nothing
// restores the fade, so a second Animate moves an invisible finger.

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class MoveNavigationJoystick final : public engine::Component {
public:
    CHOPPER_COMPONENT(MoveNavigationJoystick)
    bool IsBehaviour() const override { return false; }
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_finger", _finger);
        Field(v, "_fingerPath", _fingerPath);
        Field(v, "_canvasGroup", _canvasGroup);
    }

    static constexpr float LAP_SECONDS = 2.0f;
    static constexpr float FADE_DELAY = 4.0f;
    static constexpr float FADE_SECONDS = 2.0f;

    void Animate();
    void StopAnimate();  // stops the finger where it is

private:
    engine::Handle<engine::GameObject> _finger;
    engine::Handle<engine::GameObject> _fingerPath;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::TweenHandle _path;
};

}  // namespace game
