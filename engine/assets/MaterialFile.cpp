#include "engine/assets/MaterialFile.h"

#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentReader.h"
#include "engine/core/ContentError.h"

namespace engine {

using nlohmann::json;

namespace {

class MaterialReader {
public:
    MaterialReader(std::string file) : _file(std::move(file)) {}

    MaterialFile Read(const json& document) {
        if (!document.is_object()) Fail("", "a material file holds one object");
        static const std::set<std::string> keys = {"shader",   "colors", "floats",     "ints",
                                                   "keywords", "tags",   "renderQueue"};
        for (const auto& [key, value] : document.items()) {
            if (!keys.contains(key)) {
                Fail(key,
                     "is not a property of a material (known: shader, colors, floats, ints, keywords, tags, "
                     "renderQueue)");
            }
        }
        MaterialFile material;
        material.shader = Text(document, "shader", "Toon");
        for (const auto& [property, value] : Section(document, "colors").items()) {
            material.colors[property] = ColorOf(value, "colors." + property);
        }
        for (const auto& [property, value] : Section(document, "floats").items()) {
            float number = 0.0f;
            if (!value.is_number() || !ToFloat(value, number))
                Fail("floats." + property, "must be a 32-bit number");
            material.floats[property] = number;
        }
        for (const auto& [property, value] : Section(document, "ints").items()) {
            int32_t number = 0;
            if (!ToInt32(value, number)) Fail("ints." + property, "must be a 32-bit whole number");
            material.ints[property] = number;
        }
        for (const auto& [tag, value] : Section(document, "tags").items()) {
            if (!value.is_string()) Fail("tags." + tag, "must be text");
            material.tags[tag] = value.get<std::string>();
        }
        if (document.contains("keywords")) {
            const json& keywords = document["keywords"];
            if (!keywords.is_array()) Fail("keywords", "must be a list of names");
            for (const json& keyword : keywords) {
                if (!keyword.is_string()) Fail("keywords", "must hold names only");
                material.keywords.push_back(keyword.get<std::string>());
            }
        }
        if (document.contains("renderQueue")) {
            int32_t queue = 0;
            if (!ToInt32(document["renderQueue"], queue))
                Fail("renderQueue", "must be a 32-bit whole number");
            material.renderQueue = queue;
        }
        return material;
    }

private:
    const json& Section(const json& document, const char* key) const {
        static const json empty = json::object();
        if (!document.contains(key)) return empty;
        if (!document[key].is_object()) Fail(key, "must be an object of property names");
        return document[key];
    }

    std::string Text(const json& document, const char* key, const char* fallback) const {
        if (!document.contains(key)) return fallback;
        if (!document[key].is_string()) Fail(key, "must be text");
        return document[key].get<std::string>();
    }

    Color ColorOf(const json& value, const std::string& field) const {
        Color color(1.0f);
        if (value.is_string()) {
            if (!ParseHexColor(value.get<std::string>(), color))
                Fail(field, "is not a colour like \"#3D8BFF\"");
            return color;
        }
        if (!value.is_array() || value.size() < 3 || value.size() > 4) {
            Fail(field, "must be \"#RRGGBB\" or a list of 3 or 4 numbers");
        }
        for (size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number() || !ToFloat(value[i], color[static_cast<int>(i)]))
                Fail(field, "must hold 32-bit numbers only");
        }
        return color;
    }

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw ContentError(_file + ": material" + (field.empty() ? "" : "." + field) + ": " + problem);
    }

    std::string _file;
};

}  // namespace

std::optional<MaterialFile> ReadMaterialFile(AssetDatabase& assets, const std::string& name) {
    if (!assets.Exists("materials", name, ".json")) return std::nullopt;
    const std::string file = assets.PathOf("materials", name, ".json");
    return MaterialReader(file).Read(ContentReader::Parse(assets.ReadText(file), file));
}

}  // namespace engine
