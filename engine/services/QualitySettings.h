#pragma once
// Rendering quality levels, authored in content/settings/QualityLevels.json (four levels,
// lowest first). The renderer reads the current level's values; the game picks the level.

#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Record.h"

namespace engine {

struct QualityLevel {
    std::string name;
    int32_t antiAliasing = 0;     // multisample count; 0 is off
    float renderScale = 1.0f;     // of the screen's resolution
    int32_t maxParticles = 1000;  // drawn by each camera at once, over every particle system
    float particleShare = 1.0f;   // of every particle system's emission (bursts and rate)

    void VisitFields(FieldVisitor& v);
};

class QualityLevels final : public Record {
public:
    CHOPPER_RECORD(QualityLevels)
    static constexpr const char* RESOURCE_NAME = "QualityLevels";

    void VisitFields(FieldVisitor& v) override;
    void OnLoaded() override;  // throws ContentError without levels
    const std::vector<QualityLevel>& Levels() const { return _levels; }
    int32_t DefaultLevel() const { return _defaultLevel; }

private:
    std::vector<QualityLevel> _levels;
    int32_t _defaultLevel = 0;
};

class QualitySettings final : public IEngineSystem {
public:
    static int GetQualityLevel();
    // Clamped to the authored levels. Every change applies at once here, so the flag only
    // says whether the caller allows expensive changes.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static const QualityLevel& Current();
    // The current level, or null when the running engine has no quality settings or the
    // content has no levels (drawing then goes at full quality).
    static const QualityLevel* Applied();
    static std::vector<std::string> Names();
    static int Count();

private:
    static QualitySettings& Instance();
    const QualityLevels& Levels();

    const QualityLevels* _levels = nullptr;
    int _current = -1;  // -1 until the levels are read
};

class TypeRegistry;
void RegisterServicesTypes(TypeRegistry& registry);

}  // namespace engine
