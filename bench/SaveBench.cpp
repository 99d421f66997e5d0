// Writing and reading the progress record: the save before every main-scene reload and
// on pause must not hitch a frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/services/SaveStore.h"
#include "game/save/SaveData.h"

namespace {

// Gives each benchmark its own store in a new directory, so runs share no save file and leave none
// behind.
class TempStore {
public:
    TempStore() {
        // mkdtemp replaces the XXXXXX inside `pattern` itself, which is why the string is a
        // mutable local and is then kept as the directory.
        std::string pattern = (std::filesystem::temp_directory_path() / "chopper-bench-XXXXXX").string();
        _dir = mkdtemp(pattern.data()) != nullptr ? pattern : std::string(".");
        _store = std::make_unique<engine::SaveStore>(_dir + "/save.db");
    }
    ~TempStore() {
        // The store goes before its directory is deleted. Left to the members' own destruction, it
        // would still be open during remove_all, since members are destroyed after this body.
        _store.reset();
        std::filesystem::remove_all(_dir);
    }
    engine::SaveStore& Store() { return *_store; }

private:
    std::string _dir;
    std::unique_ptr<engine::SaveStore> _store;
};

void BM_SaveProgress(benchmark::State& state) {
    TempStore temp;
    game::SaveData data;
    data.SetUnlockedCharSkins({0, 1});
    for (auto _ : state) {
        // Changes the record on each pass, so no two timed saves write the same data.
        data.IncrementClearCount();
        benchmark::DoNotOptimize(temp.Store().Save("SaveData", data));
    }
}
BENCHMARK(BM_SaveProgress)->Unit(benchmark::kMicrosecond);

void BM_LoadProgress(benchmark::State& state) {
    TempStore temp;
    game::SaveData data;
    // Load needs a stored record to find, so one is written before the timing starts.
    temp.Store().Save("SaveData", data);
    for (auto _ : state) {
        game::SaveData loaded;
        benchmark::DoNotOptimize(temp.Store().Load("SaveData", loaded));
    }
}
BENCHMARK(BM_LoadProgress)->Unit(benchmark::kMicrosecond);

}  // namespace
