/*
 * Derives each mask from its layer number by a shift, so renumbering a layer moves its mask along.
 * Masks combine with |: GROUND | WALL is 256 + 262144 = 262400. A bare layer number is no
 * substitute: PLAYER's number 9 read as a mask would select layers 0 and 3.
 */
#pragma once
// Single-layer masks, one bit per layer of LayerNo.

#include "game/core/LayerNo.h"

namespace game {

struct LayerMaskNo {
    static constexpr int DEFAULT = 1 << LayerNo::DEFAULT;
    static constexpr int TRANSPARENT_FX = 1 << LayerNo::TRANSPARENT_FX;
    static constexpr int IGNORE_RAYCAST = 1 << LayerNo::IGNORE_RAYCAST;
    static constexpr int WATER = 1 << LayerNo::WATER;
    static constexpr int UI = 1 << LayerNo::UI;
    static constexpr int GROUND = 1 << LayerNo::GROUND;
    static constexpr int PLAYER = 1 << LayerNo::PLAYER;
    static constexpr int COIN = 1 << LayerNo::COIN;
    static constexpr int RENDER_TEXTURE_TARGET = 1 << LayerNo::RENDER_TEXTURE_TARGET;
    static constexpr int ENEMY = 1 << LayerNo::ENEMY;
    static constexpr int CHOPPER_BODY_CHIP = 1 << LayerNo::CHOPPER_BODY_CHIP;
    static constexpr int COCKPIT = 1 << LayerNo::COCKPIT;
    static constexpr int DAMAGE_AREA = 1 << LayerNo::DAMAGE_AREA;
    static constexpr int BULLET = 1 << LayerNo::BULLET;
    static constexpr int WEAPON = 1 << LayerNo::WEAPON;
    static constexpr int WALL = 1 << LayerNo::WALL;
    static constexpr int RAGDOLL = 1 << LayerNo::RAGDOLL;
};

// Pins 1 << 15 and 1 << 17, so renumbering either layer stops the build.
static_assert(LayerMaskNo::DAMAGE_AREA == 32768 && LayerMaskNo::WEAPON == 131072);

}  // namespace game
