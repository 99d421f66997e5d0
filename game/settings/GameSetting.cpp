/*
 * Keeps one process-wide catalog of handles to the settings records and hands out raw pointers
 * from it. LoadSettings fills the catalog and Reset empties it. Level() and Character() choose the
 * normal or creative slot through General(), while the Prod and Creative getters read one fixed
 * slot whatever the switch says.
 */
#include "game/settings/GameSetting.h"

namespace game {

namespace {

// Both variants of the level and character records are held at once, so a change of IsCreative
// takes effect on the next access without loading anything.
struct Catalog {
    engine::Handle<GeneralSetting> general;
    engine::Handle<LevelSetting> level;
    engine::Handle<LevelSetting> levelCreative;
    engine::Handle<BiomeSetting> biome;
    engine::Handle<AttachmentSetting> attachment;
    engine::Handle<CharacterSetting> character;
    engine::Handle<CharacterSetting> characterCreative;
    engine::Handle<CountrySetting> country;
    engine::Handle<SkinSetting> skin;
    engine::Handle<IncrementalsSetting> incrementals;
};

// Built on first use, so it does not depend on the order in which static objects of other source
// files are initialised.
Catalog& State() {
    static Catalog catalog;
    return catalog;
}

// Launch needs every record: a missing one stops it with the record's name.
template <class T>
T* Required(T* record, const char* resourceName) {
    // Null means only that the record is missing; a broken one, or one of another kind, has
    // already thrown inside Load.
    if (record == nullptr) {
        throw engine::ContentError(std::string("settings/") + resourceName + ".json: missing (the " +
                                   resourceName + " record the game needs)");
    }
    return record;
}

}  // namespace

// Slots are assigned one at a time, so a throw leaves the earlier ones filled: if the biome record
// is missing, general, level and levelCreative are already set.
void GameSetting::LoadSettings() {
    Catalog& c = State();
    c.general = Required(GeneralSetting::Load(), GeneralSetting::RESOURCE_NAME);
    c.level = Required(LevelSetting::Load(), LevelSetting::RESOURCE_NAME);
    // Required even when IsCreative is off, because the switch can be turned on later through
    // SetIsCreative.
    c.levelCreative = Required(LevelSetting::LoadCreative(), LevelSetting::CREATIVE_RESOURCE_NAME);
    c.biome = Required(BiomeSetting::Load(), BiomeSetting::RESOURCE_NAME);
    c.attachment = Required(AttachmentSetting::Load(), AttachmentSetting::RESOURCE_NAME);
    c.character = Required(CharacterSetting::Load(), CharacterSetting::RESOURCE_NAME);
    c.characterCreative =
        Required(CharacterSetting::LoadCreative(), CharacterSetting::CREATIVE_RESOURCE_NAME);
    c.country = Required(CountrySetting::Load(), CountrySetting::RESOURCE_NAME);
    c.skin = Required(SkinSetting::Load(), SkinSetting::RESOURCE_NAME);
    c.incrementals = Required(IncrementalsSetting::Load(), IncrementalsSetting::RESOURCE_NAME);
}

void GameSetting::Reset() {
    // Replacing the whole catalog clears each slot, so a slot added to Catalog needs no extra line
    // here.
    State() = Catalog{};
}

GeneralSetting* GameSetting::General() {
    if (GeneralSetting* general = State().general.Get()) return general;
    return GeneralSetting::Load();
}

// The choice is made per call: a pointer kept from an earlier call does not follow a later change
// of IsCreative.
LevelSetting* GameSetting::Level() {
    return General()->IsCreative() ? State().levelCreative.Get() : State().level.Get();
}

CharacterSetting* GameSetting::Character() {
    return General()->IsCreative() ? State().characterCreative.Get() : State().character.Get();
}

BiomeSetting* GameSetting::Biome() {
    // The result is not used, as this record has no creative variant. While the general slot is
    // empty, the call still looks that record up by name and throws if it is broken.
    General();
    return State().biome.Get();
}
AttachmentSetting* GameSetting::Attachment() {
    General();
    return State().attachment.Get();
}
CountrySetting* GameSetting::Country() {
    General();
    return State().country.Get();
}
SkinSetting* GameSetting::Skin() {
    General();
    return State().skin.Get();
}
IncrementalsSetting* GameSetting::Incrementals() {
    General();
    return State().incrementals.Get();
}

// Reads the slot alone, without General()'s fallback to loading by name, so it is null before
// LoadSettings and after Reset.
GeneralSetting* GameSetting::GeneralProd() {
    return State().general.Get();
}
LevelSetting* GameSetting::LevelProd() {
    return State().level.Get();
}
LevelSetting* GameSetting::LevelCreative() {
    return State().levelCreative.Get();
}
BiomeSetting* GameSetting::BiomeProd() {
    return State().biome.Get();
}
AttachmentSetting* GameSetting::AttachmentProd() {
    return State().attachment.Get();
}
CharacterSetting* GameSetting::CharacterProd() {
    return State().character.Get();
}
CharacterSetting* GameSetting::CharacterCreative() {
    return State().characterCreative.Get();
}
CountrySetting* GameSetting::CountryProd() {
    return State().country.Get();
}
SkinSetting* GameSetting::SkinProd() {
    return State().skin.Get();
}
IncrementalsSetting* GameSetting::IncrementalsProd() {
    return State().incrementals.Get();
}

}  // namespace game
