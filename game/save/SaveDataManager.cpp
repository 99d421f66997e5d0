#include "game/save/SaveDataManager.h"

#include "engine/core/Log.h"
#include "engine/services/SaveStore.h"
#include "game/core/Logger.h"

namespace game {

namespace {

// Reads a record into `record`, which keeps what it holds when nothing can be read. A
// damaged record loads what it has; its stored form was set aside first, so the next
// save cannot lose it.
template <class T>
void LoadRecord(const char* key, T& record) {
    T loaded = record;
    const engine::LoadResult result = engine::SaveStore::Default().Load(key, loaded);
    switch (result.status) {
        case engine::LoadStatus::Absent:
            record = T{};
            return;
        case engine::LoadStatus::Loaded:
            record = std::move(loaded);
            return;
        case engine::LoadStatus::Damaged:
            record = std::move(loaded);
            engine::Log::Warning("SaveDataManager: " + result.message + "; " +
                                 (result.sideKey.empty()
                                      ? "it will be set aside before the next save"
                                      : "the stored value was kept as '" + result.sideKey + "'"));
            return;
        case engine::LoadStatus::Failed:
            engine::Log::Warning(std::string("SaveDataManager: ") + key + " could not be read (" +
                                 result.message + "); playing on with the progress in memory");
            return;
    }
}

}  // namespace

void SaveDataManager::Awake() {
    SingletonComponent::Awake();
    if (!IsInstance()) return;
    Load();
    LoadPresetData();
}

// A duplicate waiting for its destruction holds a fresh record and must not write it.
void SaveDataManager::OnApplicationPause(bool paused) {
    if (paused && IsInstance()) Save();
}

void SaveDataManager::OnApplicationQuit() {
    if (IsInstance()) Save();
}

void SaveDataManager::Load() {
    Logger::Info("SaveDataManager: Load Data");
    LoadRecord(SAVE_DATA_KEY, _saveData);
}

void SaveDataManager::Save() {
    Logger::Info("SaveDataManager: Save Data");
    engine::SaveStore::Default().Save(SAVE_DATA_KEY, _saveData);
}

void SaveDataManager::DeleteAll() {
    Logger::Info("SaveDataManager: Delete Data");
    engine::SaveStore::Default().Delete(SAVE_DATA_KEY);
}

void SaveDataManager::LoadPresetData() {
    Logger::Info("SaveDataManager: Load Preset Data");
    LoadRecord(PRESET_SAVE_DATA_KEY, _presetSaveData);
}

void SaveDataManager::SavePresetData() {
    Logger::Info("SaveDataManager: Save Preset Data");
    engine::SaveStore::Default().Save(PRESET_SAVE_DATA_KEY, _presetSaveData);
}

void SaveDataManager::DeleteAllPresetData() {
    Logger::Info("SaveDataManager: Delete All Preset Data");
    engine::SaveStore::Default().Delete(PRESET_SAVE_DATA_KEY);
}

}  // namespace game
