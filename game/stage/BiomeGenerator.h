#pragma once
// The look of the arena: sky, fog colour and one environment set. The default biome is
// applied as soon as the main scene exists; once the stage is laid out the level's biome
// follows, either the fixed one of the general settings or one drawn at random anew for
// every level load.
//
// The environment sets are either the children of _environments, in the biomes' order, or
// templates named by _environmentSets (same order), each built under _environments the
// first time its biome is shown: a level shows one set, so the others cost nothing.

#include <vector>

#include "engine/assets/TemplateAsset.h"
#include "engine/core/GameObject.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"
#include "game/settings/BiomeSetting.h"

namespace game {

class BiomeGenerator final : public engine::Component, public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(BiomeGenerator)
    bool IsBehaviour() const override { return false; }
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_environments", _environments);
        Field(v, "_environmentSets", _environmentSets);
    }

    void Awake() override;  // subscribes and applies the default biome
    void OnDestroy() override;
    void OnTriggerEvent(GameEventType eventType) override;  // StageLoaded only

    // Sets the fog colour and the sky, shows exactly the environment set whose index is the
    // biome's value (building it when it comes from a template not built yet), and raises
    // BiomeChanged.
    void ApplyBiome(const BiomeInfo& info);

    static const BiomeInfo& CurrentBiome() { return _currentBiome; }  // the one applied last
    static void Reset() { _currentBiome = BiomeInfo(); }              // process reset only

private:
    void ShowEnvironmentSet(int active);

    engine::Handle<engine::Transform> _environments;
    std::vector<engine::Handle<engine::TemplateAsset>> _environmentSets;
    std::vector<engine::Handle<engine::GameObject>> _builtSets;  // by biome, once built
    inline static BiomeInfo _currentBiome;
};

}  // namespace game
