/*
 * Names layers by index, the form that LayerMaskNo shifts into masks and that
 * LayerMaskExtensions::Contains takes as its layer. A new number must stay within 0 to 31, since a
 * mask has 32 bits.
 */
#pragma once
// The physics layer numbers. Layers 3, 6 and 7 have no constant.

namespace game {

struct LayerNo {
    static constexpr int DEFAULT = 0;
    static constexpr int TRANSPARENT_FX = 1;
    static constexpr int IGNORE_RAYCAST = 2;
    static constexpr int WATER = 4;
    static constexpr int UI = 5;
    static constexpr int GROUND = 8;
    static constexpr int PLAYER = 9;
    static constexpr int COIN = 10;
    static constexpr int RENDER_TEXTURE_TARGET = 11;
    static constexpr int ENEMY = 12;
    static constexpr int CHOPPER_BODY_CHIP = 13;
    static constexpr int COCKPIT = 14;
    static constexpr int DAMAGE_AREA = 15;
    static constexpr int BULLET = 16;
    static constexpr int WEAPON = 17;
    static constexpr int WALL = 18;
    static constexpr int RAGDOLL = 19;
};

}  // namespace game
