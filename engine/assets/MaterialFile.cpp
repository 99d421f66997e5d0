/*
 * Turns a material's JSON into a MaterialFile of plain values, checking it on the way.
 * ReadMaterialFile finds the file by name, parses it and hands the root object to a
 * MaterialReader, which rejects unknown keys before it reads a section. Faults found there go
 * through Fail, which throws, so the caller gets a finished material and never a half-filled one.
 * A file that doesn't exist is not a fault and gives an empty optional.
 */
#include "engine/assets/MaterialFile.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentReader.h"
#include "engine/core/ContentError.h"

namespace engine {

namespace {

class MaterialReader {
public:
    MaterialReader(std::string file) : _file(std::move(file)) {}

    MaterialFile Read(const JsonValue& document) {
        if (!document.IsObject()) Fail("", "a material file holds one object");
        static constexpr std::string_view KEYS[] = {"colors", "floats", "ints",       "keywords",
                                                    "shader", "tags",   "renderQueue"};
        // Checked before anything is read, so a misspelt key such as "color" is an error instead
        // of a section that is silently ignored.
        for (const JsonValue::Member& member : document.Members()) {
            if (std::find(std::begin(KEYS), std::end(KEYS), member.key) == std::end(KEYS)) {
                Fail(std::string(member.key),
                     "is not a property of a material (known: shader, colors, floats, ints, keywords, tags, "
                     "renderQueue)");
            }
        }
        MaterialFile material;
        material.shader = Text(document, "shader", "Toon");
        // An absent section comes back as an empty span, so these loops need no test for a missing
        // key.
        for (const auto& [property, value] : Section(document, "colors")) {
            material.colors[std::string(property)] = ColorOf(value, "colors." + std::string(property));
        }
        for (const auto& [property, value] : Section(document, "floats")) {
            float number = 0.0f;
            if (!value.IsNumber() || !ToFloat(value, number))
                Fail("floats." + std::string(property), "must be a 32-bit number");
            material.floats[std::string(property)] = number;
        }
        for (const auto& [property, value] : Section(document, "ints")) {
            int32_t number = 0;
            // Unlike the floats above there is no IsNumber test first; ToInt32 alone decides
            // whether the value is acceptable.
            if (!ToInt32(value, number))
                Fail("ints." + std::string(property), "must be a 32-bit whole number");
            material.ints[std::string(property)] = number;
        }
        for (const auto& [tag, value] : Section(document, "tags")) {
            if (!value.IsText()) Fail("tags." + std::string(tag), "must be text");
            material.tags[std::string(tag)] = std::string(value.Text());
        }
        if (const JsonValue* keywords = document.Find("keywords")) {
            if (!keywords->IsList()) Fail("keywords", "must be a list of names");
            for (const JsonValue& keyword : keywords->Entries()) {
                if (!keyword.IsText()) Fail("keywords", "must hold names only");
                material.keywords.emplace_back(keyword.Text());
            }
        }
        // Without the key the optional stays empty, which is different from a queue of 0.
        if (const JsonValue* renderQueue = document.Find("renderQueue")) {
            int32_t queue = 0;
            if (!ToInt32(*renderQueue, queue)) Fail("renderQueue", "must be a 32-bit whole number");
            material.renderQueue = queue;
        }
        return material;
    }

private:
    // The span points into the document and copies nothing, so it must not outlive it; Read copies
    // names and values into the material's own strings.
    std::span<const JsonValue::Member> Section(const JsonValue& document, const char* key) const {
        const JsonValue* section = document.Find(key);
        if (section == nullptr) return {};
        if (!section->IsObject()) Fail(key, "must be an object of property names");
        return section->Members();
    }

    std::string Text(const JsonValue& document, const char* key, const char* fallback) const {
        const JsonValue* text = document.Find(key);
        if (text == nullptr) return fallback;
        if (!text->IsText()) Fail(key, "must be text");
        return std::string(text->Text());
    }

    Color ColorOf(const JsonValue& value, const std::string& field) const {
        Color color(1.0f);
        if (value.IsText()) {
            if (!ParseHexColor(value.Text(), color)) Fail(field, "is not a colour like \"#3D8BFF\"");
            return color;
        }
        // The size limit also keeps the index below within 0 to 3. A list of three, such as [0.12,
        // 0.31, 0.66], writes indexes 0 to 2 and leaves the fourth component at its starting
        // value.
        if (!value.IsList() || value.Size() < 3 || value.Size() > 4) {
            Fail(field, "must be \"#RRGGBB\" or a list of 3 or 4 numbers");
        }
        for (size_t i = 0; i < value.Size(); ++i) {
            if (!value[i].IsNumber() || !ToFloat(value[i], color[static_cast<int>(i)]))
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
    // The parsed document is a temporary that lives until the end of this full expression, long
    // enough for Read to copy what it needs.
    return MaterialReader(file).Read(ContentReader::Parse(assets.ReadText(file), file).Root());
}

}  // namespace engine
