#pragma once
// Holds the player's progress and the debug presets in memory for the whole run. It loads
// them when created and writes the progress when the app goes into pause, when it quits
// and when asked (before every reload of the main scene). Everything else reads and
// changes the records through Data() and PresetData() and never replaces them. Progress
// that could not be read is never saved over; the quit save waits longest on a busy store.

#include "game/core/SingletonComponent.h"
#include "game/save/PresetSaveData.h"
#include "game/save/SaveData.h"

namespace game {

class SaveDataManager final : public SingletonComponent<SaveDataManager> {
public:
    CHOPPER_COMPONENT(SaveDataManager)

    static constexpr const char* SAVE_DATA_KEY = "SaveData";
    static constexpr const char* PRESET_SAVE_DATA_KEY = "PresetSaveData";

    void Awake() override;  // registers, then Load and LoadPresetData
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    SaveData& Data() { return _saveData; }
    PresetSaveData& PresetData() { return _presetSaveData; }

    void Load();
    void Save();
    void DeleteAll();  // the stored record only; Data() stays
    void LoadPresetData();
    void SavePresetData();
    void DeleteAllPresetData();

private:
    SaveData _saveData;
    PresetSaveData _presetSaveData;
    bool _loaded = true;  // false when the stored progress could not be read this run
};

}  // namespace game
