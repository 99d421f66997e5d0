#pragma once
// Whoever flies a chopper, as its cockpit sees it: the cockpit finds it among the objects
// above itself and tells it when the pilot is shot. The chopper folder builds on this
// face instead of on the characters that implement it.

namespace game {

class IChopperPilot {
public:
    virtual ~IChopperPilot() = default;
    virtual void OnPilotKilled() = 0;
};

}  // namespace game
