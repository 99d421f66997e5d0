/*
 * Records haptic requests and, where devices are allowed, plays them as a rumble on the first game
 * controller that opens. Impacts pass through Play, which checks the switch, while Vibrate records
 * and rumbles directly. Recording comes before any device is tried, so the record doesn't depend
 * on a controller being there.
 */
#include "engine/services/Haptics.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

namespace {

struct RumbleShape {
    float strength;  // 0..1
    uint32_t milliseconds;
};

RumbleShape ShapeOf(HapticKind kind) {
    switch (kind) {
        case HapticKind::Light:
            return {0.25f, 30};
        case HapticKind::Medium:
            return {0.5f, 50};
        case HapticKind::Heavy:
            return {1.0f, 80};
        case HapticKind::Success:
            return {0.6f, 150};
        case HapticKind::Vibration:
            return {1.0f, 400};
    }
    return {0.0f, 0};
}

}  // namespace

Haptics::Haptics(bool useDevices) : _useDevices(useDevices) {}

Haptics::~Haptics() {
    // The controller is closed before the subsystem it belongs to is shut down.
    if (_controller != nullptr) SDL_GameControllerClose(_controller);
    if (_triedDevices) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Haptics& Haptics::Current() {
    Haptics* haptics = Engine::Instance().GetSystem<Haptics>();
    if (haptics == nullptr) throw std::logic_error("the running engine has no haptics");
    return *haptics;
}

void Haptics::SetEnabled(bool enabled) {
    Current()._enabled = enabled;
}
bool Haptics::IsEnabled() {
    return Current()._enabled;
}

void Haptics::Vibrate() {
    Haptics& haptics = Current();
    haptics._played.push_back(HapticKind::Vibration);
    haptics.Rumble(HapticKind::Vibration);
}

const std::vector<HapticKind>& Haptics::Played() {
    return Current()._played;
}
void Haptics::ClearPlayed() {
    Current()._played.clear();
}

void Haptics::Play(HapticKind kind) {
    // With the switch off the request isn't recorded either.
    if (!_enabled) return;
    _played.push_back(kind);
    Rumble(kind);
}

void Haptics::Rumble(HapticKind kind) {
    if (!_useDevices) return;
    if (!_triedDevices) {
        // Set before the search, so it runs once, at the first rumble; later calls reuse its
        // result.
        _triedDevices = true;
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
        for (int i = 0; i < SDL_NumJoysticks() && _controller == nullptr; ++i) {
            if (SDL_IsGameController(i)) _controller = SDL_GameControllerOpen(i);
        }
    }
    if (_controller == nullptr) return;
    const RumbleShape shape = ShapeOf(kind);
    // SDL takes motor strength as 0 to 0xFFFF: Light's 0.25 gives 16383.75, cut to 16383.
    const auto strength = static_cast<uint16_t>(shape.strength * 0xFFFF);
    SDL_GameControllerRumble(_controller, strength, strength, shape.milliseconds);
}

}  // namespace engine
