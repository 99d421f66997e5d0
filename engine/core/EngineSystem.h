#pragma once
// A module that takes part in the frame (input, physics, tweens, rendering, ...). Its
// header includes only this, so a component that uses a module's facade does not see the
// whole engine; the order of the calls in a frame is in Engine.h.

namespace engine {

class IEngineSystem {
public:
    virtual ~IEngineSystem() = default;
    virtual void OnFrameBegin() {}
    virtual void OnFixedStep() {}
    virtual void OnUpdate() {}
    virtual void OnRender() {}
    virtual void OnFrameEnd() {}  // after destroys, before a scene load
};

}  // namespace engine
