#pragma once
// Shows the app's version in its text (the settings window's version line).

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

class AppVersionText final : public engine::Component {
public:
    CHOPPER_COMPONENT(AppVersionText)
    void VisitFields(engine::FieldVisitor& v) override { Field(v, "_text", _text); }

    void Awake() override;

private:
    engine::Handle<engine::Text> _text;
};

}  // namespace game
