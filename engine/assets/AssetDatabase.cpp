/*
 * Finds, reads and caches the game's content: scenes, templates, settings records and resources
 * made by registered loaders. LoadResource checks the name, then uses the type's loader or else a
 * record or template, while scenes come in through the function the constructor hands to the
 * engine. Scene, template and record files are read whole, parsed and passed to a ContentReader
 * that holds this database, so one load can start another; the shared `_loading` stack catches
 * loops among them. Templates, records and loader results are cached, but a scene is read again on
 * each load.
 */
#include "engine/assets/AssetDatabase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string_view>

#include "engine/assets/ContentReader.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Resource names are relative paths inside their folder: "Weapons/BasicGun". Nothing
// may climb out of the content folder.
bool IsSafeName(const std::string& name) {
    // Backslashes are refused outright, so the check below has only '/' to split on.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    // Walks the parts between slashes. For "Weapons/BasicGun" the first ends at 7 and the next
    // starts at 8; no slash follows, so it ends at the size, 16, and start becomes 17, which stops
    // the loop. "a/../b" fails at its second part.
    for (size_t start = 0; start <= name.size();) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part(name.data() + start, end - start);
        if (part == ".." || part == ".") return false;
        start = end + 1;
    }
    return true;
}

// Marks a resource as being loaded for the duration of a scope, to report cycles.
class LoadingScope {
public:
    // The key carries its kind, so a scene and a template of the same name do not clash. If
    // template A uses B and B uses A, the message ends in "template A -> template B -> template
    // A". A throw here happens before the push, and the destructor then does not run, so the stack
    // stays balanced.
    LoadingScope(std::vector<std::string>& stack, std::string key) : _stack(stack) {
        if (std::find(stack.begin(), stack.end(), key) != stack.end()) {
            std::string chain;
            for (const auto& entry : stack)
                chain += entry + " -> ";
            throw ContentError("content refers to itself in a loop: " + chain + key);
        }
        _stack.push_back(std::move(key));
    }
    // Scopes end in reverse order of their start, also when a fault unwinds them, so the last
    // entry is this scope's own.
    ~LoadingScope() { _stack.pop_back(); }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    std::vector<std::string>& _stack;
};

}  // namespace

AssetDatabase::AssetDatabase(Engine& engine, std::string contentPath)
    : _engine(engine), _contentPath(std::move(contentPath)) {
    // The function keeps `this`, so the engine may load scenes through it only while this database
    // is alive.
    _engine.SetSceneLoader([this](const std::string& name, Scene& scene) { LoadScene(name, scene); });
    // Only the name is checked here; the template is built at its first Root().
    RegisterLoader<TemplateAsset>([](AssetDatabase& assets, const std::string& name) {
        return assets.Exists("templates", name, ".json") ? std::make_unique<TemplateAsset>(assets, name)
                                                         : nullptr;
    });
}

AssetDatabase::~AssetDatabase() = default;

std::string AssetDatabase::PathOf(const std::string& folder, const std::string& name,
                                  const std::string& extension) const {
    // Joined as a path joins them (an absolute name stands alone), without taking the
    // parts apart: every resource reference asks for one.
    if (!name.empty() && name.front() == '/') return name + extension;
    // With content path "content", folder "settings", name "Gun" and extension ".json" this gives
    // "content/settings/Gun.json"; a path that already ends in a slash gets no second one.
    std::string path = _contentPath;
    if (!path.empty() && path.back() != '/') path += '/';
    return path.append(folder).append("/").append(name).append(extension);
}

bool AssetDatabase::Exists(const std::string& folder, const std::string& name,
                           const std::string& extension) const {
    // The name is checked first, so an unsafe one never reaches the disk. A directory of that name
    // does not count as a file.
    return IsSafeName(name) && fs::is_regular_file(PathOf(folder, name, extension));
}

std::string AssetDatabase::ReadText(const std::string& path) const {
    // Straight from the descriptor: a file stream's set-up cost more than reading a small file.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) throw ContentError(path + ": cannot be read");
    struct stat status {};
    std::string text;
    // The size only saves reallocations. If fstat fails or reports zero, the loop still reads to
    // the end of the file.
    if (fstat(file, &status) == 0 && status.st_size > 0) text.reserve(static_cast<size_t>(status.st_size));
    char buffer[16384];
    ssize_t count = 0;
    // A read interrupted by a signal returns -1 with EINTR; max turns that into 0 bytes, nothing
    // is appended and the read is tried again. The loop ends at 0, the end of the file, or at
    // another error, which the check after close reports.
    while ((count = read(file, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR))
        text.append(buffer, static_cast<size_t>(std::max<ssize_t>(count, 0)));
    close(file);
    if (count < 0) throw ContentError(path + ": cannot be read");
    return text;
}

bool AssetDatabase::SceneExists(const std::string& name) const {
    return Exists("scenes", name, ".json");
}

void AssetDatabase::LoadScene(const std::string& name, Scene& scene) {
    if (!SceneExists(name))
        throw ContentError("scene '" + name + "' does not exist (no " + PathOf("scenes", name, ".json") +
                           ")");
    const std::string file = PathOf("scenes", name, ".json");
    // Held until the function returns, so whatever the scene's objects load in turn is checked
    // against it.
    LoadingScope scope(_loading, "scene " + name);
    const JsonDocument document = ContentReader::Parse(ReadText(file), file);
    const JsonValue* objects = document.Root().Find("objects");
    if (objects == nullptr) throw ContentError(file + ": a scene file holds {\"objects\": [...]}");
    ContentReader reader(*this, _engine, file, false);
    reader.ReadObjects(*objects, &scene);
}

GameObject& AssetDatabase::LoadTemplate(const std::string& name) {
    // Each call for a name returns the same shared object, not a copy.
    if (auto found = _templates.find(name); found != _templates.end()) return *found->second;
    if (!Exists("templates", name, ".json")) {
        throw ContentError("template '" + name + "' does not exist (no " +
                           PathOf("templates", name, ".json") + ")");
    }
    const std::string file = PathOf("templates", name, ".json");
    LoadingScope scope(_loading, "template " + name);
    const JsonDocument document = ContentReader::Parse(ReadText(file), file);
    const JsonValue* object = document.Root().Find("object");
    if (object == nullptr) throw ContentError(file + ": a template file holds {\"object\": {...}}");
    ContentReader reader(*this, _engine, file, true);
    // On a fault the half-built tree stays in the asset scene, unreferenced, until the
    // engine goes; the fault ends the launch anyway.
    GameObject* root = reader.ReadRoot(*object, &_engine.AssetScene());
    _engine.FinishConstruction(*root);
    // Stored only once the tree is complete. A template that reaches itself while being read
    // therefore misses the cache and is stopped by the loading scope, instead of getting a
    // half-built root.
    _templates[name] = root;
    return *root;
}

Record& AssetDatabase::LoadRecord(const std::string& name) {
    if (auto found = _records.find(name); found != _records.end()) return *found->second;
    if (!Exists("settings", name, ".json")) {
        throw ContentError("record '" + name + "' does not exist (no " + PathOf("settings", name, ".json") +
                           ")");
    }
    LoadingScope scope(_loading, "record " + name);
    std::unique_ptr<Record> record = ReadRecordFile(PathOf("settings", name, ".json"), name);
    // Taken before the pointer is moved into the map. The record itself stays where it is on the
    // heap, so the reference remains valid, also when the map grows later.
    Record& stored = *record;
    // A record that failed to read or threw in OnLoaded never gets here, so a later call tries the
    // file again.
    _records[name] = std::move(record);
    return stored;
}

std::unique_ptr<Record> AssetDatabase::ReadRecordFile(const std::string& file, const std::string& name) {
    const JsonDocument document = ContentReader::Parse(ReadText(file), file);
    const JsonValue* typeValue = document.Root().Find("type");
    if (typeValue == nullptr || !typeValue->IsText())
        throw ContentError(file + ": a record file names its \"type\"");
    const std::string type(typeValue->Text());
    std::unique_ptr<Record> record = TypeRegistry::Instance().CreateRecord(type);
    if (record == nullptr) throw ContentError(file + ": unknown record type '" + type + "'");
    // The name is set before the fields are read and OnLoaded runs, so both can already use it.
    record->SetName(name);
    ContentReader reader(*this, _engine, file, true);
    reader.ReadRecord(document.Root(), *record);
    try {
        // Runs after all fields are filled in, so a record can check or derive values from them.
        record->OnLoaded();
    } catch (const ContentError& error) {
        throw ContentError(file + ": " + error.what());  // OnLoaded names the field, not the file
    }
    return record;
}

void AssetDatabase::RegisterLoader(std::type_index type, Loader loader) {
    // A second registration for the same type replaces the first; results already cached under
    // that type stay.
    _loaders[type] = std::move(loader);
}

Object* AssetDatabase::LoadResource(std::type_index type, const std::string& name) {
    if (!IsSafeName(name)) throw ContentError("'" + name + "' is not a valid resource name");
    // A type with a loader is served by it alone and never falls back to the settings or templates
    // below.
    if (auto loader = _loaders.find(type); loader != _loaders.end()) {
        auto key = std::make_pair(type, name);
        if (auto found = _resources.find(key); found != _resources.end()) return found->second.get();
        LoadingScope scope(_loading, "resource " + name);
        std::unique_ptr<Object> resource = loader->second(*this, name);
        Object* raw = resource.get();
        // A null result is cached too: once a loader has found nothing for a name, later calls
        // return null without running it again. The entry is made only now because the loader may
        // itself add resources to this map.
        _resources[key] = std::move(resource);
        return raw;
    }
    // Settings are asked for on every shot; a loaded one needs no look at the disk.
    if (auto found = _records.find(name); found != _records.end()) return found->second.get();
    // Records come before templates, so a settings file hides a template of the same name. The
    // requested type plays no part in this choice.
    if (Exists("settings", name, ".json")) return &LoadRecord(name);
    // A valid name that matches nothing gives null, while an invalid name throws above.
    if (!Exists("templates", name, ".json")) return nullptr;
    return &LoadTemplate(name);
}

// Looks the database up on each call instead of keeping it, so it follows the current engine when
// one replaces another.
AssetDatabase& Resources::Database() {
    AssetDatabase* database = Engine::Instance().GetSystem<AssetDatabase>();
    if (database == nullptr) throw ContentError("no content is loaded in this engine");
    return *database;
}

}  // namespace engine
