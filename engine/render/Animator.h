#pragma once
// Plays an animator controller on its object: holds the parameter values, the current
// state and switches state on the transitions whose conditions hold, one switch per
// update. Entering a state applies its pose and calls its behaviours' OnStateEnter.
// There is no clip playback or blending: a state's pose is taken at once.

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/AnimatorController.h"

namespace engine {

class Animator final : public Component {
public:
    CHOPPER_COMPONENT(Animator)
    void VisitFields(FieldVisitor& v) override { Field(v, "_controller", _controller); }

    void Awake() override;
    void Update() override;  // enters the pending state, else takes one transition

    const AnimatorController* Controller() const { return _controller.Get(); }
    void SetController(AnimatorController* controller);  // parameters back to defaults, default state next

    // Parameters by name; an unknown name logs a warning and reads 0 / false.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);  // stays set until a transition uses it
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    void Play(std::string_view state);          // enters that state on the next update
    std::string_view CurrentStateName() const;  // "" before the first update
    bool IsInState(std::string_view state) const { return CurrentStateName() == state; }

private:
    int Find(std::string_view name) const;  // parameter index or -1, warning when absent
    void Write(std::string_view name, float value);
    float Read(std::string_view name) const;
    void ResetParameters();
    void Enter(int state);
    bool Holds(const AnimatorCondition& condition) const;
    void TakeTransition();

    Handle<AnimatorController> _controller;
    std::vector<float> _values;  // by parameter index; bools and triggers as 0 or 1
    int _state = -1;
    int _pending = -1;
};

}  // namespace engine
