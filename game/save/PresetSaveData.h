#pragma once
// The debug window's stored presets: named sets of presentation switches and the name of
// the one in use. None of these operations writes the store; callers save the record.

#include <map>
#include <string>

#include "game/save/DebugSettings.h"

namespace game {

class PresetSaveData {
public:
    static constexpr const char* DEFAULT_PRESET_NAME = "Default";

    void VisitFields(engine::FieldVisitor& v);

    const std::map<std::string, DebugSettings>& DebugSettingPresets() const { return _debugSettingPresets; }
    void SetDebugSettingPresets(std::map<std::string, DebugSettings> presets) {
        _debugSettingPresets = std::move(presets);
    }
    const std::string& CurrentPresetName() const { return _currentPresetName; }
    void SetCurrentPresetName(std::string name) { _currentPresetName = std::move(name); }

    DebugSettings GetDebugPreset(const std::string& presetName) const;  // std::out_of_range when absent
    void AddDebugPreset(const std::string& presetName, const DebugSettings& settings);  // adds or replaces
    void DeleteDebugPreset(const std::string& presetName);                              // absent: nothing

private:
    std::map<std::string, DebugSettings> _debugSettingPresets;  // names are case-sensitive
    std::string _currentPresetName = DEFAULT_PRESET_NAME;
};

}  // namespace game
