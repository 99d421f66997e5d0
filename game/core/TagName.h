/*
 * Holds the tag strings as compile-time constants, so that code looking objects up by tag shares
 * one spelling. They are views over string literals, which last for the whole run, so they can be
 * stored, passed and compared without copying the text.
 */
#pragma once
// The object tags the game finds its key objects by.

#include <string_view>

namespace game {

// Compare whole strings, not prefixes: "Player" also begins "PlayerBody", "PlayerAudience" and
// other tags here. Comparison is case-sensitive, and the text, not the constant's name, is what
// has to match the tag on an object.
struct TagName {
    static constexpr std::string_view UNTAGGED = "Untagged";
    static constexpr std::string_view RESPAWN = "Respawn";
    static constexpr std::string_view FINISH = "Finish";
    static constexpr std::string_view EDITOR_ONLY = "EditorOnly";
    static constexpr std::string_view MAIN_CAMERA = "MainCamera";
    static constexpr std::string_view PLAYER = "Player";
    static constexpr std::string_view GAME_CONTROLLER = "GameController";
    static constexpr std::string_view MISSILE = "Missile";
    static constexpr std::string_view FIRE = "Fire";
    static constexpr std::string_view PLAYER_SPAWN_POINT = "PlayerSpawnPoint";
    static constexpr std::string_view RESULT_WINDOW = "ResultWindow";
    static constexpr std::string_view UICAMERA = "UICamera";
    static constexpr std::string_view PLAYING_WINDOW = "PlayingWindow";
    static constexpr std::string_view SKIN_DISPLAY = "SkinDisplay";
    static constexpr std::string_view ENEMY = "Enemy";
    static constexpr std::string_view PLAYER_BODY = "PlayerBody";
    static constexpr std::string_view ENEMY_BODY = "EnemyBody";
    static constexpr std::string_view PLAYER_PHASE_START_POS = "PlayerPhaseStartPos";
    static constexpr std::string_view BUILD_PHASE_WINDOW = "BuildPhaseWindow";
    static constexpr std::string_view PLAYER_AUDIENCE = "PlayerAudience";
    static constexpr std::string_view ENEMY_AUDIENCE = "EnemyAudience";
    static constexpr std::string_view PLAYER_FINISH_POS = "PlayerFinishPos";
    static constexpr std::string_view WATER = "Water";
};

}  // namespace game
