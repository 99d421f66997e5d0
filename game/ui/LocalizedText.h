#pragma once
// Puts the current language's text of a term ("Build/ResetWeapons") into the Text beside
// it whenever it is enabled, so every caption authored in a window is translated.

#include <string>

#include "engine/core/GameObject.h"

namespace game {

class LocalizedText final : public engine::Component {
public:
    CHOPPER_COMPONENT(LocalizedText)
    bool IsBehaviour() const override { return false; }
    void VisitFields(engine::FieldVisitor& v) override { Field(v, "_term", _term); }

    void OnEnable() override { Refresh(); }
    void Refresh();

    const std::string& Term() const { return _term; }

private:
    std::string _term;
};

}  // namespace game
