#pragma once
// The side of a damage area, and who it hurts: a part is hurt by the other side and by
// neutral hazards such as water, never by its own side.

#include "engine/core/Fields.h"
#include "game/chopper/ChopperOwner.h"

namespace game {

enum class AttackerType : int32_t { Player = 0, Enemy = 1, Neutral = 2 };

inline bool IsHostile(AttackerType attacker, ChopperOwner target) {
    if (attacker == AttackerType::Neutral) return true;
    return target == ChopperOwner::Player ? attacker == AttackerType::Enemy
                                          : attacker == AttackerType::Player;
}

inline AttackerType AttackerOf(ChopperOwner owner) {
    return owner == ChopperOwner::Player ? AttackerType::Player : AttackerType::Enemy;
}

}  // namespace game

template <>
struct engine::EnumNames<game::AttackerType> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"Player", "Enemy", "Neutral"};
        return names;
    }
};
