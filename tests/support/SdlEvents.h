#pragma once
// SDL events as the window would deliver them, for tests that feed the input system by hand.

#include <SDL2/SDL.h>

#include <cstdint>

namespace testing_support {

inline SDL_Event MouseEvent(uint32_t type, int x, int y, uint8_t button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

}  // namespace testing_support
