#pragma once
// The debug language list: one button per enabled language, in the localisation's order.
// Pressing one switches the interface language and goes straight to the game.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"

namespace game {

class DebugSelectLanguageMenu final : public engine::Component {
public:
    CHOPPER_COMPONENT(DebugSelectLanguageMenu)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_grid", _grid);
        Field(v, "_languageButton", _languageButton);
    }

    void Start() override;  // the buttons, each labelled in its first child's text

    void OnClickLevelButton(const std::string& langName);
    void OnClickBackButton();

private:
    engine::Handle<engine::GridLayoutGroup> _grid;
    engine::Handle<engine::GameObject> _languageButton;  // a scene object, cloned per language
};

}  // namespace game
