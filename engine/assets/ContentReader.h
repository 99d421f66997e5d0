#pragma once
// Reads one content file's objects and fields. Internal to the asset database.
//
// Objects are built in two passes: first every object and component of the file (so that
// references can point anywhere in it), then every component's fields.

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class AssetDatabase;
class Component;
class Engine;
class GameObject;
class Record;
class Scene;

// Parses "#RRGGBB" or "#RRGGBBAA"; false when the text is not such a colour.
bool ParseHexColor(const std::string& text, Color& color);

class ContentReader {
public:
    // `relativeToRoot`: paths in references start below the file's single root (templates);
    // otherwise they start with a root object's name (scenes).
    ContentReader(AssetDatabase& assets, Engine& engine, std::string file, bool relativeToRoot);

    std::vector<GameObject*> ReadObjects(const nlohmann::json& objects, Scene* scene);
    void ReadRecord(const nlohmann::json& document, Record& record);

    static nlohmann::json Parse(const std::string& text, const std::string& file);

private:
    struct PendingComponent {
        Component* component;
        const nlohmann::json* node;
        std::string path;
    };

    GameObject* ReadObject(const nlohmann::json& node, GameObject* parent, Scene* scene,
                           const std::string& path);
    void ReadTransform(const nlohmann::json& node, GameObject& object, const std::string& path);
    void ReadComponents(const nlohmann::json& node, GameObject& object, const std::string& path);
    Component* NextInherited(GameObject& object, const std::string& type,
                             std::vector<const Component*>& claimed) const;
    GameObject* FindByPath(const std::string& path) const;

    friend class JsonFieldReader;

    AssetDatabase& _assets;
    Engine& _engine;
    std::string _file;
    bool _relativeToRoot;
    std::vector<GameObject*> _roots;
    std::vector<PendingComponent> _pending;
    std::set<const GameObject*> _fromTemplate;  // objects copied from a nested template
};

}  // namespace engine
