#include "game/save/SaveDataManager.h"

#include "engine/core/Log.h"
#include "engine/services/SaveStore.h"
#include "game/core/Logger.h"

namespace game {

namespace {

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Reads a record into `record`, which keeps what it holds when nothing can be read. A
// damaged record loads what it has; its stored form was set aside first, so the next
// save cannot lose it. True when the stored record was read (or there was none).
template <class T>
bool LoadRecord(const char* key, T& record) {
    T loaded = record;
    const engine::LoadResult result = engine::SaveStore::Default().Load(key, loaded);
    if (!result.unknownFields.empty()) {
        engine::Log::Warning(std::string("SaveDataManager: '") + key +
                             "' holds fields this version does not know (" + Joined(result.unknownFields) +
                             "); they are kept as they are");
    }
    if (!result.droppedFields.empty()) {
        engine::Log::Warning(std::string("SaveDataManager: '") + key +
                             "' holds fields this version does not know (" + Joined(result.droppedFields) +
                             "); they will not be kept by the next save");
    }
    switch (result.status) {
        case engine::LoadStatus::Absent:
            record = T{};
            return true;
        case engine::LoadStatus::Loaded:
            record = std::move(loaded);
            return true;
        case engine::LoadStatus::Damaged:
            record = std::move(loaded);
            engine::Log::Warning("SaveDataManager: " + result.message + "; " +
                                 (result.sideKey.empty()
                                      ? "it will be set aside before the next save"
                                      : "the stored value was kept as '" + result.sideKey + "'"));
            return true;
        case engine::LoadStatus::Failed:
            engine::Log::Warning(std::string("SaveDataManager: '") + key + "' could not be read (" +
                                 result.message +
                                 "); playing on without saving it, so the stored one stays as it is");
            return false;
    }
    return false;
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

// The last chance to keep this run's progress: a busy store is waited for longer, and a
// failure is said plainly unless the load already said progress would not be kept.
void SaveDataManager::OnApplicationQuit() {
    if (!IsInstance()) return;
    Logger::Info("SaveDataManager: Save Data");
    engine::SaveStore& store = engine::SaveStore::Default();
    if (!store.Save(SAVE_DATA_KEY, _saveData, engine::SaveStore::LONG_BUSY_WAIT_MS) && _loaded &&
        !store.IsReadOnly()) {
        engine::Log::Error("SaveDataManager: the progress could not be saved at quit: " +
                           store.LastProblem());
    }
}

void SaveDataManager::Load() {
    Logger::Info("SaveDataManager: Load Data");
    _loaded = LoadRecord(SAVE_DATA_KEY, _saveData);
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
