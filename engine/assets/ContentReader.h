#pragma once
// Reads one content file's objects and fields. Internal to the asset database.
//
// Objects are built in two passes: first every object and component of the file (so that
// references can point anywhere in it), then every component's fields.

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/math/Math.h"

namespace engine {

class AssetDatabase;
class Component;
class Engine;
class GameObject;
class Record;
class Scene;

// Parses "#RRGGBB" or "#RRGGBBAA"; false when the text is not such a colour.
bool ParseHexColor(std::string_view text, Color& color);
// A JSON number as a 32-bit float; false when it lies beyond the float range.
bool ToFloat(const JsonValue& value, float& out);
// A JSON whole number as a 32-bit one; false when it is not one or does not fit.
bool ToInt32(const JsonValue& value, int32_t& out);

class ContentReader {
public:
    // `relativeToRoot`: paths in references start below the file's single root (templates);
    // otherwise they start with a root object's name (scenes).
    ContentReader(AssetDatabase& assets, Engine& engine, std::string file, bool relativeToRoot);

    std::vector<GameObject*> ReadObjects(const JsonValue& objects, Scene* scene);  // a scene's list
    GameObject* ReadRoot(const JsonValue& object, Scene* scene);                   // a template's one
    void ReadRecord(const JsonValue& document, Record& record);

    // Every fault (syntax, a number past what a double holds, nesting too deep) is a
    // ContentError naming the file.
    static JsonDocument Parse(std::string_view text, const std::string& file);

private:
    struct PendingComponent {
        Component* component;
        const JsonValue* node;
        std::string path;
    };

    std::vector<GameObject*> ReadRoots(std::span<const JsonValue> objects, Scene* scene);
    GameObject* ReadObject(const JsonValue& node, GameObject* parent, Scene* scene, const std::string& path);
    void ReadTransform(const JsonValue& node, GameObject& object, const std::string& path);
    void ReadComponents(const JsonValue& node, GameObject& object, const std::string& path);
    Component* NextInherited(GameObject& object, std::string_view type,
                             std::vector<const Component*>& claimed) const;
    GameObject* FindByPath(const std::string& path) const;
    void CountObjects(size_t count, const std::string& path);  // refuses a file building too many

    friend class JsonFieldReader;

    AssetDatabase& _assets;
    Engine& _engine;
    std::string _file;
    bool _relativeToRoot;
    std::vector<GameObject*> _roots;
    std::vector<PendingComponent> _pending;
    std::set<const GameObject*> _fromTemplate;  // objects copied from a nested template
    size_t _objects = 0;                        // built so far, template copies included
    size_t _depth = 0;                          // of the object being read, 1 for a root
};

}  // namespace engine
