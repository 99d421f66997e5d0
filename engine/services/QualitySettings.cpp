/*
 * Reads the authored quality levels on first need and keeps the index of the one in use. The
 * static calls find the QualitySettings system of the running engine and go through Levels(),
 * which loads the record once and starts at its default level. Applied() is the way in for callers
 * that must cope without an engine, settings or content; the others throw.
 */
#include "engine/services/QualitySettings.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void QualityLevel::VisitFields(FieldVisitor& v) {
    Field(v, "_name", name);
    Field(v, "_antiAliasing", antiAliasing);
    Field(v, "_renderScale", renderScale);
    Field(v, "_maxParticles", maxParticles);
    Field(v, "_particleShare", particleShare);
}

void QualityLevels::VisitFields(FieldVisitor& v) {
    Field(v, "_levels", _levels);
    Field(v, "_defaultLevel", _defaultLevel);
}

// Rejecting an empty list and a default outside it here is what lets the code below index and
// clamp without checks: with four levels the default must be 0 to 3.
void QualityLevels::OnLoaded() {
    if (_levels.empty()) throw ContentError("QualityLevels._levels: at least one level is needed");
    if (_defaultLevel < 0 || _defaultLevel >= static_cast<int32_t>(_levels.size()))
        throw ContentError("QualityLevels._defaultLevel: names no level");
}

QualitySettings& QualitySettings::Instance() {
    QualitySettings* settings = Engine::Instance().GetSystem<QualitySettings>();
    if (settings == nullptr) throw std::logic_error("the running engine has no quality settings");
    return *settings;
}

const QualityLevels& QualitySettings::Levels() {
    if (_levels == nullptr) {
        _levels = Resources::Load<QualityLevels>(QualityLevels::RESOURCE_NAME);
        // Throwing before _current is set leaves it at -1, and the next call tries the load again.
        if (_levels == nullptr) throw ContentError("settings/QualityLevels.json: missing");
        _current = _levels->DefaultLevel();
    }
    return *_levels;
}

int QualitySettings::GetQualityLevel() {
    QualitySettings& settings = Instance();
    settings.Levels();
    return settings._current;
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    (void)applyExpensiveChanges;
    QualitySettings& settings = Instance();
    // Levels() runs before the assignment, so a first load cannot put the default back over the
    // choice. With four levels, 9 becomes 3 and -2 becomes 0.
    settings._current = std::clamp(index, 0, static_cast<int>(settings.Levels().Levels().size()) - 1);
}

const QualityLevel& QualitySettings::Current() {
    QualitySettings& settings = Instance();
    return settings.Levels().Levels()[static_cast<size_t>(GetQualityLevel())];
}

const QualityLevel* QualitySettings::Applied() {
    if (!Engine::HasInstance()) return nullptr;
    QualitySettings* settings = Engine::Instance().GetSystem<QualitySettings>();
    if (settings == nullptr) return nullptr;
    if (settings->_levels == nullptr) {
        if (Engine::Instance().GetSystem<AssetDatabase>() == nullptr) return nullptr;
        // Levels() would throw on a missing record, so its presence is tested first and null
        // returned instead.
        if (Resources::Load<QualityLevels>(QualityLevels::RESOURCE_NAME) == nullptr) return nullptr;
    }
    return &Current();
}

std::vector<std::string> QualitySettings::Names() {
    std::vector<std::string> names;
    for (const QualityLevel& level : Instance().Levels().Levels())
        names.push_back(level.name);
    return names;
}

int QualitySettings::Count() {
    return static_cast<int>(Instance().Levels().Levels().size());
}

void RegisterServicesTypes(TypeRegistry& registry) {
    registry.RegisterRecord<QualityLevels>();
}

}  // namespace engine
