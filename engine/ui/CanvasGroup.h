#pragma once
// A group of UI elements that fade and take input together. Alpha multiplies down the
// tree; a group that is not interactable or does not block raycasts affects everything
// below it. A group that ignores its parent groups starts the chain afresh.

#include "engine/core/GameObject.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    CHOPPER_COMPONENT(CanvasGroup)
    bool IsBehaviour() const override { return false; }
    void VisitFields(FieldVisitor& v) override {
        Field(v, "_alpha", _alpha);
        Field(v, "_interactable", _interactable);
        Field(v, "_blocksRaycasts", _blocksRaycasts);
        Field(v, "_ignoreParentGroups", _ignoreParentGroups);
    }

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

// What the groups above an element (itself included) make of it.
float GroupAlpha(const GameObject& element);             // product of the alphas
bool GroupsAllowRaycasts(const GameObject& element);     // no group stops pointer hits
bool GroupsAllowInteraction(const GameObject& element);  // no group switches input off

}  // namespace engine
