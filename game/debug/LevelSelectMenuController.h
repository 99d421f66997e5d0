#pragma once
// The debug level list. Levels cannot be chosen yet: it holds only the way back.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"

namespace game {

class LevelSelectMenuController final : public engine::Component {
public:
    CHOPPER_COMPONENT(LevelSelectMenuController)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_levelButton", _levelButton);
        Field(v, "_grid", _grid);
    }

    void OnClickLevelButton(const std::string& levelName, int index);  // nothing yet
    void OnClickBackButton();

private:
    engine::Handle<engine::GameObject> _levelButton;
    engine::Handle<engine::GridLayoutGroup> _grid;
};

}  // namespace game
