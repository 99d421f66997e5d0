/*
 * Keeps the presets in a map by name and hands that map and the current name to a field visitor.
 */
#include "game/save/PresetSaveData.h"

#include "game/core/Logger.h"

namespace game {

void PresetSaveData::VisitFields(engine::FieldVisitor& v) {
    Field(v, "DebugSettingPresets", _debugSettingPresets);
    Field(v, "CurrentPresetName", _currentPresetName);
}

DebugSettings PresetSaveData::GetDebugPreset(const std::string& presetName) const {
    return _debugSettingPresets.at(presetName);
}

// Storing under a second name makes the logged count 2; storing under the same name again leaves
// it unchanged.
void PresetSaveData::AddDebugPreset(const std::string& presetName, const DebugSettings& settings) {
    _debugSettingPresets[presetName] = settings;
    Logger::Info("Preset Added. Count->" + std::to_string(_debugSettingPresets.size()));
}

void PresetSaveData::DeleteDebugPreset(const std::string& presetName) {
    _debugSettingPresets.erase(presetName);
}

}  // namespace game
