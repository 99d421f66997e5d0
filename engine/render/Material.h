#pragma once
// A material: a shader name and named properties (colours, floats, integers, textures by
// name), shader keywords, override tags and a render queue. Renderers share a material or
// take their own instance. Loaded by name from content/materials/<Name>.json.

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/MaterialEnums.h"

namespace engine {

class Texture;

class Material final : public Object {
public:
    explicit Material(std::string shader = "Toon");
    Material(const Material& other);  // a new instance with the same values

    const std::string& Shader() const { return _shader; }
    void SetShader(std::string shader) { _shader = std::move(shader); }

    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property) const;  // white when absent
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;  // 0 when absent
    void SetInt(std::string_view property, int value);
    int GetInt(std::string_view property) const;  // 0 when absent
    void SetTexture(std::string_view property, std::string textureName);
    std::string GetTexture(std::string_view property) const;
    // A texture object instead of a name (render textures, textures made in code); it
    // wins over a name given to the same property.
    void SetTexture(std::string_view property, Texture* texture);
    Texture* GetTextureObject(std::string_view property) const;  // null when absent or gone
    Texture* MainTexture() const { return GetTextureObject("_MainTex"); }
    void SetMainTexture(Texture* texture) { SetTexture("_MainTex", texture); }
    bool HasColor(std::string_view property) const { return _colors.contains(property); }
    bool HasFloat(std::string_view property) const { return _floats.contains(property); }
    bool HasInt(std::string_view property) const { return _ints.contains(property); }

    // The main colour is "_Color".
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(const Color& value) { SetColor("_Color", value); }

    void EnableKeyword(std::string_view keyword) {
        _keywords.emplace(keyword);
        ++_version;
    }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return _keywords.contains(keyword); }

    void SetOverrideTag(std::string_view tag, std::string value);
    std::string GetTag(std::string_view tag) const;  // "" when not set

    int RenderQueue() const { return _renderQueue; }
    void SetRenderQueue(int queue) { _renderQueue = queue; }
    void SetRenderQueue(engine::RenderQueue queue) { _renderQueue = static_cast<int>(queue); }
    int EffectiveRenderQueue() const;  // the shader's own (Geometry) when FromShader

    const std::map<std::string, Color, std::less<>>& Colors() const { return _colors; }
    const std::map<std::string, float, std::less<>>& Floats() const { return _floats; }
    const std::map<std::string, int, std::less<>>& Ints() const { return _ints; }
    const std::map<std::string, std::string, std::less<>>& Textures() const { return _textures; }

    uint64_t Version() const { return _version; }  // bumped by every change, for renderers' caches

private:
    std::string _shader;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, int, std::less<>> _ints;
    std::map<std::string, std::string, std::less<>> _textures;
    std::map<std::string, Handle<Texture>, std::less<>> _textureObjects;
    std::set<std::string, std::less<>> _keywords;
    std::map<std::string, std::string, std::less<>> _tags;
    int _renderQueue = static_cast<int>(engine::RenderQueue::FromShader);
    uint64_t _version = 0;
};

}  // namespace engine
