#pragma once
// A template named by a reference field ({"resource": "Choppers/Enemy1"}) and built the
// first time it is used. A field of type Handle<TemplateAsset> lets a scene name many
// templates (every chopper an enemy may fly, every segment a level may draw) and pay at
// load only for the file's existence; the template's objects are read, checked and built
// when the game first asks for Root(). A fault found then is a ContentError naming the
// template's file, the object and the field, like one found at load.

#include <string>

#include "engine/core/GameObject.h"

namespace engine {

class AssetDatabase;

class TemplateAsset final : public Object {
public:
    TemplateAsset(AssetDatabase& assets, std::string templateName);

    const std::string& TemplateName() const { return _templateName; }
    // The template's root in the asset scene, built on the first call; instantiate copies
    // of it. Throws ContentError when the file is broken.
    GameObject& Root() const;
    bool IsBuilt() const { return static_cast<bool>(_root); }

private:
    AssetDatabase& _assets;
    std::string _templateName;
    mutable Handle<GameObject> _root;
};

}  // namespace engine
