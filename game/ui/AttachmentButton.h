#pragma once
// One weapon button of the build window: the weapon's picture over a soft shadow, and a
// pointer-down event the window listens to. The button's template routes its press here
// through an EventTrigger.

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"
#include "game/settings/AttachmentSetting.h"

namespace game {

class AttachmentButton final : public engine::Component {
public:
    CHOPPER_COMPONENT(AttachmentButton)
    bool IsBehaviour() const override { return false; }
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_image", _image);
        Field(v, "_shadowImage", _shadowImage);
    }

    void SetInfo(const AttachmentInfo& info);  // shows the row's button image on both pictures
    const AttachmentInfo& Info() const { return _info; }
    void OnPointerDown();  // raises OnPointerDownEvent with this button

    engine::UiEvent<AttachmentButton&>& OnPointerDownEvent() { return _onPointerDown; }

private:
    engine::Handle<engine::Image> _image;
    engine::Handle<engine::Image> _shadowImage;
    AttachmentInfo _info;
    engine::UiEvent<AttachmentButton&> _onPointerDown;
};

}  // namespace game
