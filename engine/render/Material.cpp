/*
 * Holds a material's properties in one ordered map per value type, with keywords in a set. Setters
 * here store a value and then raise _version, even when the value is the same as before, so a
 * cache that remembers the number knows when to refresh. Getters leave the maps unchanged and
 * return a fixed default for a missing property.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace engine {

Material::Material(std::string shader) : _shader(std::move(shader)) {}

// The base is default-constructed, not copied, and _version restarts at 0, so equal versions on
// two materials don't mean equal contents. Copying a copy adds the suffix again: "Red (Instance)
// (Instance)".
Material::Material(const Material& other)
    : Object(),
      _shader(other._shader),
      _colors(other._colors),
      _floats(other._floats),
      _ints(other._ints),
      _textures(other._textures),
      _textureObjects(other._textureObjects),
      _keywords(other._keywords),
      _tags(other._tags),
      _renderQueue(other._renderQueue) {
    SetName(other.Name() + " (Instance)");
}

void Material::SetColor(std::string_view property, const Color& value) {
    _colors.insert_or_assign(std::string(property), value);
    ++_version;
}

Color Material::GetColor(std::string_view property) const {
    auto found = _colors.find(property);
    return found == _colors.end() ? Color(1.0f) : found->second;
}

void Material::SetFloat(std::string_view property, float value) {
    _floats.insert_or_assign(std::string(property), value);
    ++_version;
}

float Material::GetFloat(std::string_view property) const {
    auto found = _floats.find(property);
    return found == _floats.end() ? 0.0f : found->second;
}

void Material::SetInt(std::string_view property, int value) {
    _ints.insert_or_assign(std::string(property), value);
    ++_version;
}

int Material::GetInt(std::string_view property) const {
    auto found = _ints.find(property);
    return found == _ints.end() ? 0 : found->second;
}

void Material::SetTexture(std::string_view property, std::string textureName) {
    _textures.insert_or_assign(std::string(property), std::move(textureName));
    ++_version;
}

std::string Material::GetTexture(std::string_view property) const {
    auto found = _textures.find(property);
    return found == _textures.end() ? std::string() : found->second;
}

// Names and objects live in separate maps, and setting one leaves the other in place. A null
// texture is still stored as an entry, which reads back as null, just like a missing one.
void Material::SetTexture(std::string_view property, Texture* texture) {
    _textureObjects.insert_or_assign(std::string(property), Handle<Texture>(texture));
    ++_version;
}

Texture* Material::GetTextureObject(std::string_view property) const {
    auto found = _textureObjects.find(property);
    return found == _textureObjects.end() ? nullptr : found->second.Get();
}

void Material::DisableKeyword(std::string_view keyword) {
    // Erasing a set element directly by string_view needs C++23, so the keyword is found first and
    // erased by iterator.
    auto found = _keywords.find(keyword);
    if (found != _keywords.end()) _keywords.erase(found);
    ++_version;
}

void Material::SetOverrideTag(std::string_view tag, std::string value) {
    _tags.insert_or_assign(std::string(tag), std::move(value));
    ++_version;
}

std::string Material::GetTag(std::string_view tag) const {
    auto found = _tags.find(tag);
    return found == _tags.end() ? std::string() : found->second;
}

// Only the FromShader marker is replaced: -1 gives 2000, while a custom 2450 or 2460 comes back
// unchanged.
int Material::EffectiveRenderQueue() const {
    return _renderQueue == static_cast<int>(engine::RenderQueue::FromShader)
               ? static_cast<int>(engine::RenderQueue::Geometry)
               : _renderQueue;
}

}  // namespace engine
