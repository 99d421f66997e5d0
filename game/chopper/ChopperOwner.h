#pragma once
// The side of a chopper, its parts, its weapons and its bullets.

#include "engine/core/Fields.h"

namespace game {

enum class ChopperOwner : int32_t { Player = 0, Enemy = 1 };

}  // namespace game

template <>
struct engine::EnumNames<game::ChopperOwner> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"Player", "Enemy"};
        return names;
    }
};
