#pragma once
// Content on disk, loaded by resource name and cached for the engine's life:
//   scenes     content/scenes/<Name>.json
//   templates  content/templates/<Name>.json   (a tree of objects, instantiated by copy)
//   records    content/settings/<Name>.json    (settings-style records)
// Other resource kinds (materials, sprites, fonts) plug in with RegisterLoader. Every
// content fault throws ContentError naming the file, the object path and the field.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Record.h"

namespace engine {

class Engine;
class Scene;

class AssetDatabase final : public IEngineSystem {
public:
    using Loader = std::function<std::unique_ptr<Object>(AssetDatabase& assets, const std::string& name)>;

    AssetDatabase(Engine& engine, std::string contentPath);
    ~AssetDatabase() override;

    const std::string& ContentPath() const { return _contentPath; }
    std::string PathOf(const std::string& folder, const std::string& name,
                       const std::string& extension) const;
    bool Exists(const std::string& folder, const std::string& name, const std::string& extension) const;

    void LoadScene(const std::string& name, Scene& scene);
    bool SceneExists(const std::string& name) const;
    GameObject& LoadTemplate(const std::string& name);
    Record& LoadRecord(const std::string& name);

    // A resource of a given type by name: a registered loader's type, else a record, else
    // a template's root object (the caller picks a component from it).
    Object* LoadResource(std::type_index type, const std::string& name);
    void RegisterLoader(std::type_index type, Loader loader);
    template <class T>
    void RegisterLoader(std::function<std::unique_ptr<T>(AssetDatabase&, const std::string&)> loader) {
        RegisterLoader(typeid(T), [loader](AssetDatabase& assets, const std::string& name) {
            return std::unique_ptr<Object>(loader(assets, name));
        });
    }

    // Reads a record-style file ({"type": ..., fields}) for loaders of other modules
    // (animator controllers); not cached. Throws ContentError.
    std::unique_ptr<Record> ReadRecordFile(const std::string& file, const std::string& name);
    // Reads a JSON file as text, for loaders of other modules; throws ContentError.
    std::string ReadText(const std::string& path) const;

private:
    Engine& _engine;
    std::string _contentPath;
    std::map<std::string, GameObject*> _templates;
    std::map<std::string, std::unique_ptr<Record>> _records;
    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Object>> _resources;
    std::map<std::type_index, Loader> _loaders;
    std::vector<std::string> _loading;  // resources being loaded, to report cycles
};

// Facade over the running engine's asset database.
class Resources {
public:
    // Null when there is no such resource; throws ContentError when it is broken.
    template <class T>
    static T* Load(const std::string& name) {
        Object* resource = Database().LoadResource(typeid(T), name);
        if (T* typed = dynamic_cast<T*>(resource)) return typed;
        auto* root = dynamic_cast<GameObject*>(resource);
        return root != nullptr ? root->GetComponent<T>() : nullptr;
    }
    static AssetDatabase& Database();
};

}  // namespace engine
