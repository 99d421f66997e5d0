#pragma once
// The moments of the game that make a sound.

namespace game {

enum class GameSound {
    GunShot,
    BulletHit,
    BlockBreak,
    CockpitHit,
    CoinLanding,
    ButtonPress,
    LevelCleared,
    LevelLost
};

}  // namespace game
