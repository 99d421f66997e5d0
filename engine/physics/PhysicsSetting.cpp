/*
 * Binds the physics record's content names to its members and, in OnLoaded, turns an out-of-range
 * layer or iteration count into a ContentError that names the file, the field and the value.
 */
#include "engine/physics/PhysicsSetting.h"

#include "engine/core/Application.h"
#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"

namespace engine {

void LayerPair::VisitFields(FieldVisitor& visitor) {
    Field(visitor, "_layerA", layerA);
    Field(visitor, "_layerB", layerB);
}

void PhysicsSetting::VisitFields(FieldVisitor& visitor) {
    Field(visitor, "_gravity", _gravity, {-1000, 1000});
    Field(visitor, "_solverIterations", _solverIterations, {1, 100});
    Field(visitor, "_ignoredLayerPairs", _ignoredLayerPairs);
}

void PhysicsSetting::OnLoaded() {
    const std::string file = Application::ContentPath() + "/settings/" + Name() + ".json";
    // Layers are bit positions in PhysicsWorld's 32-bit masks, so -1 or 32 would have no bit to
    // stand on. The row in the message is the pair's zero-based index in the list.
    auto check = [&](size_t row, const char* field, int32_t layer) {
        if (layer >= 0 && layer <= 31) return;
        throw ContentError(file + ": _ignoredLayerPairs[" + std::to_string(row) + "]." + field + ": layer " +
                           std::to_string(layer) + " is outside 0..31");
    };
    for (size_t i = 0; i < _ignoredLayerPairs.size(); ++i) {
        check(i, "_layerA", _ignoredLayerPairs[i].layerA);
        check(i, "_layerB", _ignoredLayerPairs[i].layerB);
    }
    if (_solverIterations < 1) {
        throw ContentError(file + ": _solverIterations: " + std::to_string(_solverIterations) +
                           " must be at least 1");
    }
}

}  // namespace engine
