#pragma once
// The look of the arena: sky, fog colour and one environment set. The default biome is
// applied as soon as the main scene exists; once the stage is laid out the level's biome
// follows, either the fixed one of the general settings or one drawn at random anew for
// every level load.

#include "engine/core/GameObject.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"
#include "game/settings/BiomeSetting.h"

namespace game {

class BiomeGenerator final : public engine::Component, public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(BiomeGenerator)
    bool IsBehaviour() const override { return false; }
    void VisitFields(engine::FieldVisitor& v) override { Field(v, "_environments", _environments); }

    void Awake() override;  // subscribes and applies the default biome
    void OnDestroy() override;
    void OnTriggerEvent(GameEventType eventType) override;  // StageLoaded only

    // Sets the fog colour and the sky, shows exactly the environment child whose index is
    // the biome's value, and raises BiomeChanged.
    void ApplyBiome(const BiomeInfo& info);

    static const BiomeInfo& CurrentBiome() { return _currentBiome; }  // the one applied last
    static void Reset() { _currentBiome = BiomeInfo(); }              // process reset only

private:
    engine::Handle<engine::Transform> _environments;
    inline static BiomeInfo _currentBiome;
};

}  // namespace game
