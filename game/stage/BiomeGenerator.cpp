/*
 * Applies a biome twice over a level's start: the default in Awake, then the fixed or random
 * choice on StageLoaded. Both go through ApplyBiome, which stores a static copy, sets fog and sky,
 * switches the environment set and then raises BiomeChanged. The enum value of the biome doubles
 * as the index of its set.
 */
#include "game/stage/BiomeGenerator.h"

#include "engine/core/Random.h"
#include "engine/render/RenderSettings.h"
#include "game/core/InGameEvents.h"
#include "game/settings/GameSetting.h"

namespace game {

void BiomeGenerator::Awake() {
    InGameEvents::Subscribe(this);
    ApplyBiome(GameSetting::Biome()->GetInfo(Biome::DefaultArena));
}

void BiomeGenerator::OnDestroy() {
    InGameEvents::Dispose(this);
}

void BiomeGenerator::OnTriggerEvent(GameEventType eventType) {
    if (eventType != GameEventType::StageLoaded) return;
    const GeneralSetting& general = *GameSetting::General();
    const BiomeSetting& biomes = *GameSetting::Biome();
    if (general.UseFixedEnv()) {
        ApplyBiome(biomes.GetInfo(general.FixedEnv()));
        return;
    }
    const auto& list = biomes.Biomes();
    ApplyBiome(list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))]);
}

void BiomeGenerator::ApplyBiome(const BiomeInfo& info) {
    // Stored before BiomeChanged is raised, so listeners reading CurrentBiome get the new one.
    _currentBiome = info;
    engine::RenderSettings::SetFogColor(info.FogColor());
    engine::RenderSettings::SetSkybox(info.SkyBoxMat());
    if (_environments) ShowEnvironmentSet(static_cast<int>(info.Biome()));
    InGameEvents::Trigger(GameEventType::BiomeChanged);
}

void BiomeGenerator::ShowEnvironmentSet(int active) {
    // Without templates the sets are existing children, and switching is just activating one and
    // hiding the rest.
    if (_environmentSets.empty()) {
        for (int k = 0; k < _environments->ChildCount(); ++k)
            _environments->GetChild(k)->GetGameObject().SetActive(k == active);
        return;
    }
    // Slots line up with the templates and start null. Going from biome 2 to 0 and back to 2
    // builds set 2 once, then only toggles it.
    _builtSets.resize(_environmentSets.size());
    for (size_t k = 0; k < _builtSets.size(); ++k) {
        if (_builtSets[k]) _builtSets[k]->SetActive(static_cast<int>(k) == active);
    }
    const auto index = static_cast<size_t>(active);
    // Nothing to build when the set exists, since the loop has just activated it, or when it has
    // no template. A negative index turns into a huge size_t and fails the range test too.
    if (index >= _environmentSets.size() || _builtSets[index] || !_environmentSets[index]) return;
    _builtSets[index].Reset(engine::Instantiate(_environmentSets[index]->Root(), _environments.Get()));
}

}  // namespace game
