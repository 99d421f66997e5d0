#pragma once
// A button that only switches its own visibility and input, through its canvas group.

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

class HTSquaredButton final : public engine::Component {
public:
    CHOPPER_COMPONENT(HTSquaredButton)
    bool IsBehaviour() const override { return false; }
    void VisitFields(engine::FieldVisitor& v) override { Field(v, "_button", _button); }

    void SetVisible(bool isVisible);

private:
    engine::Handle<engine::Button> _button;
};

}  // namespace game
