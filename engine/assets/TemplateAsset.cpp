/*
 * Delays loading a template until Root is first called, then keeps the result in a mutable handle
 * so that the const getter can fill it.
 */
#include "engine/assets/TemplateAsset.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/ContentError.h"

namespace engine {

TemplateAsset::TemplateAsset(AssetDatabase& assets, std::string templateName)
    : _assets(assets), _templateName(std::move(templateName)) {
    SetName(_templateName);
}

GameObject& TemplateAsset::Root() const {
    if (GameObject* root = _root.Get()) return *root;
    try {
        // If loading throws, _root is not set and the next call tries again.
        _root.Reset(&_assets.LoadTemplate(_templateName));
    } catch (const ContentError& error) {
        throw ContentError("template '" + _templateName + "', built at its first use: " + error.what());
    }
    return *_root;
}

}  // namespace engine
