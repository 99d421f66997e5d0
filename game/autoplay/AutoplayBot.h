#pragma once
// A bot that plays the game like a player, through the same touches a player's finger or
// an input script makes (queued into the engine's input, applied at the next frame). It
// only looks at the game to decide where to touch: the weapon buttons and the buttons of
// the windows where they are on screen, the player's blocks seen through the camera, and
// where the two choppers are.
//
// What it does, frame by frame, one gesture at a time:
// - on the build window (the first build and the rebuild): drags each offered weapon onto
//   a free block face (guns on the front, as the enemy comes from the right; blades and
//   downward guns underneath; upward guns on top), trying the next face when a weapon
//   flies back, then presses start;
// - in a fight, while the player may steer: holds a finger down and drags it the way the
//   chase goes (ChaseSteering.h); it lifts the finger when steering stops;
// - on the result or failed window: taps its button (Continue or Retry), again until the
//   window goes;
// - a fight that finds no end in minutes (two choppers that cannot reach each other's
//   cockpits): lifts the finger and taps the playing window's reload.
// A button is pressed only when it is the topmost thing under its centre, so the loading
// curtain and fading windows are waited out as a player would.

#include <array>
#include <deque>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "game/autoplay/ChaseSteering.h"
#include "game/characters/CharacterCore.h"
#include "game/characters/EnemyCore.h"
#include "game/ui/BuildPhaseWindow.h"

namespace engine {
class Button;
}

namespace game {

class AutoplayBot final : public engine::IEngineSystem {
public:
    explicit AutoplayBot(engine::InputSystem& input) : _input(input) {}
    void OnUpdate() override;

    int64_t Drags() const { return _drags; }  // weapon drags begun, placed or not
    int64_t Taps() const { return _taps; }

private:
    struct Step {
        std::optional<engine::TouchAction> action;  // none: a frame without touching
        engine::Vector2 position{0.0f};
    };

    void Touch(engine::TouchAction action, const engine::Vector2& position);
    void Wait(int frames);
    void Tap(const engine::Vector2& position);
    bool Steer();  // true while the fight has the finger
    bool Build();  // true when it touched the build window
    bool TapThrough();
    bool GiveUp();  // true when it tapped the reload button
    void DragWeapon(const AttachmentButton& button, const Chopper& chopper);
    EnemyCore* LiveEnemy();
    static std::optional<float> Underneath(const CharacterCore& player);
    bool CameraSettled();

    engine::InputSystem& _input;
    std::deque<Step> _gesture;
    ChaseTuning _chase;
    engine::Handle<CharacterCore> _player;
    engine::Handle<EnemyCore> _enemy;
    engine::Handle<BuildPhaseWindow> _buildWindow;
    bool _steering = false;
    engine::Vector2 _steerBase{0.0f};
    float _steerStart = 0.0f;
    int _buildPhase = -1;  // which build the drags below count for
    int _dragsThisBuild = 0;
    std::array<int, 3> _slotTries{};  // per slot: front, below, above
    engine::Vector3 _cameraPosition{0.0f};
    int _settledFrames = 0;
    int _framesToButtonSearch = 0;
    int64_t _drags = 0;
    int64_t _taps = 0;
};

}  // namespace game
