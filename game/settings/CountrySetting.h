/*
 * Nests three levels of data: the record owns the countries, and each country owns its name, a
 * flag handle and its list of bot players. The getters return references into these vectors, so
 * what they return lives only as long as the record and its rows.
 */
#pragma once
// Countries and their bot players. Nothing reads it yet; it offers one random lookup.

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/settings/SettingEnums.h"
#include "game/settings/SettingRecord.h"

namespace game {

class PlayerBotInfo {
public:
    void VisitFields(engine::FieldVisitor& v);

    const std::string& Name() const { return _name; }
    SexType Sex() const { return _sex; }

private:
    std::string _name;
    SexType _sex = SexType::Man;
};

class CountryInfo {
public:
    void VisitFields(engine::FieldVisitor& v);

    const std::string& Name() const { return _name; }  // display name
    engine::Sprite* FlagImage() const { return _flagImage.Get(); }
    // The getter has the same name as the row type, so inside this class the type has to be
    // written game::PlayerBotInfo; the plain name would mean the function.
    const std::vector<game::PlayerBotInfo>& PlayerBotInfo() const { return _playerBotInfo; }

private:
    std::string _name;
    engine::Handle<engine::Sprite> _flagImage;
    std::vector<game::PlayerBotInfo> _playerBotInfo;
};

class CountrySetting final : public engine::Record {
public:
    CHOPPER_RECORD(CountrySetting)
    static constexpr const char* RESOURCE_NAME = "CountrySetting";
    static CountrySetting* Load() { return LoadSettingRecord<CountrySetting>(RESOURCE_NAME); }

    // There is no row check on loading, so a record without countries loads normally and only
    // GetRandomInfo rejects it.
    void VisitFields(engine::FieldVisitor& v) override { Field(v, "_countries", _countries); }

    const std::vector<CountryInfo>& Countries() const { return _countries; }
    const CountryInfo& GetRandomInfo() const;  // uniform over the rows; out of range when empty

private:
    std::vector<CountryInfo> _countries;
};

}  // namespace game
