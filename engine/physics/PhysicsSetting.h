#pragma once
// The physics record (content/settings/PhysicsSetting.json): gravity, solver effort and
// the pairs of layers that never touch. Every other pair of layers collides.

#include <vector>

#include "engine/core/Record.h"

namespace engine {

struct LayerPair {
    int32_t layerA = 0;  // authored as "_layerA"
    int32_t layerB = 0;
    void VisitFields(FieldVisitor& visitor);
};

class PhysicsSetting final : public Record {
public:
    CHOPPER_RECORD(PhysicsSetting)
    void VisitFields(FieldVisitor& visitor) override;
    void OnLoaded() override;  // checks the layers; throws ContentError

    const Vector3& Gravity() const { return _gravity; }
    int32_t SolverIterations() const { return _solverIterations; }
    const std::vector<LayerPair>& IgnoredLayerPairs() const { return _ignoredLayerPairs; }

private:
    Vector3 _gravity{0.0f, -9.81f, 0.0f};
    int32_t _solverIterations = 20;
    std::vector<LayerPair> _ignoredLayerPairs;
};

}  // namespace engine
