/*
 * Binds countries and their bot players to stored field names, and draws a random country.
 */
#include "game/settings/CountrySetting.h"

#include "engine/core/Random.h"

namespace game {

void PlayerBotInfo::VisitFields(engine::FieldVisitor& v) {
    Field(v, "_name", _name);
    Field(v, "_sex", _sex);
}

void CountryInfo::VisitFields(engine::FieldVisitor& v) {
    Field(v, "_name", _name);
    Field(v, "_flagImage", _flagImage);
    Field(v, "_playerBotInfo", _playerBotInfo);
}

const CountryInfo& CountrySetting::GetRandomInfo() const {
    if (_countries.empty()) throw std::out_of_range("CountrySetting has no countries");
    // The row count is passed as the excluded upper bound: with 3 rows the index is 0, 1 or 2.
    return _countries[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(_countries.size())))];
}

}  // namespace game
