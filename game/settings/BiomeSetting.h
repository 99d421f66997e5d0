#pragma once
// Stage environments: one row per biome with its fog colour and sky material.

#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"
#include "game/settings/SettingEnums.h"
#include "game/settings/SettingRecord.h"

namespace game {

class BiomeInfo {
public:
    void VisitFields(engine::FieldVisitor& v);

    game::Biome Biome() const { return _biome; }  // also the index of its environment child
    engine::Sprite* StageProgressImage() const { return _stageProgressImage.Get(); }  // read by nothing
    const engine::Color& FogColor() const { return _fogColor; }
    engine::Material* SkyBoxMat() const { return _skyBoxMat.Get(); }

private:
    game::Biome _biome = game::Biome::DefaultArena;
    engine::Handle<engine::Sprite> _stageProgressImage;
    engine::Color _fogColor = {1.0f, 1.0f, 1.0f, 1.0f};
    engine::Handle<engine::Material> _skyBoxMat;
};

class BiomeSetting final : public engine::Record {
public:
    CHOPPER_RECORD(BiomeSetting)
    static constexpr const char* RESOURCE_NAME = "BiomeSetting";
    static BiomeSetting* Load() { return LoadSettingRecord<BiomeSetting>(RESOURCE_NAME); }

    void VisitFields(engine::FieldVisitor& v) override;
    void OnLoaded() override { RequireRows(_biomes, "BiomeSetting._biomes"); }

    Biome FixedBiome() const { return _fixedBiome; }                      // read by nothing
    int32_t BiomeChangeInterval() const { return _biomeChangeInterval; }  // read by nothing
    const std::vector<Biome>& BiomeOrder() const { return _biomeOrder; }  // read by nothing
    const std::vector<BiomeInfo>& Biomes() const { return _biomes; }
    const BiomeInfo& GetInfo(Biome targetBiome) const;  // first match, else the first row

private:
    Biome _fixedBiome = Biome::DefaultArena;
    int32_t _biomeChangeInterval = 0;
    std::vector<Biome> _biomeOrder;
    std::vector<BiomeInfo> _biomes;
};

}  // namespace game
