/*
 * Defines the enumerations shared by the settings records and gives each a list of text names
 * through engine::EnumNames. The values run from 0 without gaps, so a name's position in its list
 * equals the enumerator's number.
 */
#pragma once
// The enumerations the settings records use; content names their values.

#include "engine/core/Fields.h"

namespace game {

enum class BattlePhaseType : int32_t { Normal = 0, Boss = 1 };
enum class UpgradeType : int32_t { DefaultWeight = 0, HorizontalMoveSpeed = 1 };
enum class SexType : int32_t { Man = 0, Woman = 1 };
// The number is also the index of the biome's environment child, so renumbering changes which
// environment a biome refers to.
enum class Biome : int32_t { DefaultArena = 0, ForestArena = 1, EveningArena = 2, FactoryArena = 3 };
enum class CharSkin : int32_t { Default = 0, PunkGuy = 1, Ace = 2, Scout = 3, Night = 4, Coral = 5 };
enum class BodySkin : int32_t { Default = 0, Sunny = 1, Mint = 2 };
enum class CockpitSkin : int32_t { Default = 0, Sunny = 1 };
enum class SkinType : int32_t { Character = 0, Guitar = 1 };

}  // namespace game

// Specialises engine::EnumNames for one enumeration. It has to be used outside namespace game,
// since it specialises a template of namespace engine, and so the type is passed with its game::
// prefix. The list is built on the first Get() and shared by reference afterwards.
#define CHOPPER_ENUM_NAMES(Type, ...)                                         \
    template <>                                                               \
    struct engine::EnumNames<Type> {                                          \
        static const std::vector<std::string_view>& Get() {                   \
            static const std::vector<std::string_view> names = {__VA_ARGS__}; \
            return names;                                                     \
        }                                                                     \
    };

// Names must follow enumerator order, and the compiler does not check this: "Boss" stands second
// because Boss is 1. A new enumerator needs its name added at the same position.
CHOPPER_ENUM_NAMES(game::BattlePhaseType, "Normal", "Boss")
CHOPPER_ENUM_NAMES(game::UpgradeType, "DefaultWeight", "HorizontalMoveSpeed")
CHOPPER_ENUM_NAMES(game::SexType, "Man", "Woman")
CHOPPER_ENUM_NAMES(game::Biome, "DefaultArena", "ForestArena", "EveningArena", "FactoryArena")
CHOPPER_ENUM_NAMES(game::CharSkin, "Default", "PunkGuy", "Ace", "Scout", "Night", "Coral")
CHOPPER_ENUM_NAMES(game::BodySkin, "Default", "Sunny", "Mint")
CHOPPER_ENUM_NAMES(game::CockpitSkin, "Default", "Sunny")
CHOPPER_ENUM_NAMES(game::SkinType, "Character", "Guitar")
