/*
 * Binds the biome rows and the record around them to their stored field names, and looks up a row
 * by biome.
 */
#include "game/settings/BiomeSetting.h"

namespace game {

void BiomeInfo::VisitFields(engine::FieldVisitor& v) {
    Field(v, "_biome", _biome);
    Field(v, "_stageProgressImage", _stageProgressImage);
    Field(v, "_fogColor", _fogColor);
    Field(v, "_skyBoxMat", _skyBoxMat);
}

void BiomeSetting::VisitFields(engine::FieldVisitor& v) {
    Field(v, "_fixedBiome", _fixedBiome);
    Field(v, "_biomeChangeInterval", _biomeChangeInterval);
    Field(v, "_biomeOrder", _biomeOrder);
    Field(v, "_biomes", _biomes);
}

// A biome without a row gets the first row's fog and sky rather than an error; of two rows for one
// biome, the earlier wins.
const BiomeInfo& BiomeSetting::GetInfo(Biome targetBiome) const {
    return FirstMatchOrFirst(_biomes,
                             [targetBiome](const BiomeInfo& row) { return row.Biome() == targetBiome; });
}

}  // namespace game
