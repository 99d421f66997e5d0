#pragma once
// The windowing, input and audio library (SDL) is opened at the first call that needs it,
// not when the game starts: SDL pulls in some fifty libraries (X11, Wayland, PulseAudio,
// ALSA, ...), and mapping and relocating them was a large share of a headless start that
// never opens a window nor plays a sound.
//
// The engine calls SDL's functions as declared in SDL.h; this module defines each one the
// game uses as a forwarder that opens the library on its first call. Hints set before that
// are kept and handed to SDL as it opens, so they still come before any of its set-up. When
// the library cannot be opened, SDL_InitSubSystem fails and SDL_GetError says why.

namespace engine {

bool IsSdlLoaded();  // true once a call has opened the library
const char* SdlLibraryName();

}  // namespace engine
