#pragma once
// Materials as content: content/materials/<Name>.json, read into plain values that the
// renderer turns into a Material (engine/render/MaterialLoader.h).
//
//   { "shader": "Toon",
//     "colors": { "_Color": "#3D8BFF", "_SColor": [0.12, 0.31, 0.66] },
//     "floats": { "_Mode": 0 }, "ints": { "_SrcBlend": 1 },
//     "keywords": ["_ALPHABLEND_ON"], "tags": { "RenderType": "Transparent" },
//     "renderQueue": 3000 }
//
// Every key may be left out; an unknown key or a wrong value is a content error.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class AssetDatabase;

struct MaterialFile {
    std::string shader = "Toon";
    std::map<std::string, Color> colors;  // by property name, in name order
    std::map<std::string, float> floats;
    std::map<std::string, int> ints;
    std::map<std::string, std::string> tags;
    std::vector<std::string> keywords;
    std::optional<int> renderQueue;  // empty: the shader's own
};

// Reads the material `name`; empty when there is no such file. Throws ContentError.
std::optional<MaterialFile> ReadMaterialFile(AssetDatabase& assets, const std::string& name);

}  // namespace engine
