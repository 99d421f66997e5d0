#pragma once
// An animator controller: parameters, states and the transitions between them, loaded
// by name from content/animators/<Name>.json. States may carry a pose (local rotations
// and positions of named child transforms, applied on entry) and behaviours.
//
//     {"type": "AnimatorController", "_defaultState": "Idle",
//      "_parameters": [{"_name": "Victory", "_type": "Trigger"}, {"_name": "Variant", "_type": "Int"}],
//      "_states": [{"_name": "Idle"},
//                  {"_name": "SittingVictory", "_behaviours": [{"resource": "VictoryVariant"}],
//                   "_pose": [{"_path": "Body/LeftArm", "_rotation": [0, 0, 120]}]}],
//      "_transitions": [{"_from": "", "_to": "SittingVictory",
//                        "_conditions": [{"_parameter": "Victory", "_mode": "If"}]}]}
//
// A transition with an empty "_from" leaves any state (but never re-enters the current
// one). Transitions are tried in order; the first whose conditions all hold is taken.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"  // resource references in fields
#include "engine/core/Record.h"
#include "engine/render/StateMachineBehaviour.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

template <>
struct EnumNames<AnimatorParameterType> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"Float", "Int", "Bool", "Trigger"};
        return names;
    }
};
template <>
struct EnumNames<AnimatorConditionMode> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"If",   "IfNot",  "Greater",
                                                            "Less", "Equals", "NotEqual"};
        return names;
    }
};

struct AnimatorParameter {
    std::string _name;
    AnimatorParameterType _type = AnimatorParameterType::Float;
    float _default = 0.0f;  // bools and triggers: set when not 0
    void VisitFields(FieldVisitor& v) {
        Field(v, "_name", _name);
        Field(v, "_type", _type);
        Field(v, "_default", _default);
    }
};

struct AnimatorCondition {
    std::string _parameter;
    AnimatorConditionMode _mode = AnimatorConditionMode::If;
    float _threshold = 0.0f;
    void VisitFields(FieldVisitor& v) {
        Field(v, "_parameter", _parameter);
        Field(v, "_mode", _mode);
        Field(v, "_threshold", _threshold);
    }
};

struct AnimatorPoseKey {
    std::string _path;        // below the animator's object; "" is the object itself
    Vector3 _rotation{0.0f};  // local Euler degrees
    bool _setPosition = false;
    Vector3 _position{0.0f};  // local, when _setPosition
    void VisitFields(FieldVisitor& v) {
        Field(v, "_path", _path);
        Field(v, "_rotation", _rotation);
        Field(v, "_setPosition", _setPosition);
        Field(v, "_position", _position);
    }
};

struct AnimatorState {
    std::string _name;
    std::vector<AnimatorPoseKey> _pose;
    std::vector<Handle<StateMachineBehaviour>> _behaviours;
    void VisitFields(FieldVisitor& v) {
        Field(v, "_name", _name);
        Field(v, "_pose", _pose);
        Field(v, "_behaviours", _behaviours);
    }
};

struct AnimatorTransition {
    std::string _from;  // "" for any state
    std::string _to;
    std::vector<AnimatorCondition> _conditions;
    void VisitFields(FieldVisitor& v) {
        Field(v, "_from", _from);
        Field(v, "_to", _to);
        Field(v, "_conditions", _conditions);
    }
};

class AnimatorController final : public Record {
public:
    CHOPPER_RECORD(AnimatorController)
    void VisitFields(FieldVisitor& v) override {
        Field(v, "_parameters", _parameters);
        Field(v, "_states", _states);
        Field(v, "_defaultState", _defaultState);
        Field(v, "_transitions", _transitions);
    }
    void OnLoaded() override;  // checks names; throws ContentError naming the field

    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
    int ParameterIndex(std::string_view name) const;  // -1 when absent
    int StateIndex(std::string_view name) const;      // -1 when absent
    int DefaultStateIndex() const;                    // the first state when none is named; -1 without states

private:
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::string _defaultState;
    std::vector<AnimatorTransition> _transitions;
};

}  // namespace engine
