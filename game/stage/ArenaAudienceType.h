#pragma once
// The side an audience figure cheers for.

#include "engine/core/Fields.h"

namespace game {

enum class ArenaAudienceType : int32_t { Player = 0, Enemy = 1 };

}  // namespace game

template <>
struct engine::EnumNames<game::ArenaAudienceType> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"Player", "Enemy"};
        return names;
    }
};
