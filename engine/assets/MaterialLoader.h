#pragma once
// Materials as content: content/materials/<Name>.json, loaded by name through Resources.
//
//   { "shader": "Toon",
//     "colors": { "_Color": "#3D8BFF", "_SColor": [0.12, 0.31, 0.66] },
//     "floats": { "_Mode": 0 }, "ints": { "_SrcBlend": 1 },
//     "keywords": ["_ALPHABLEND_ON"], "tags": { "RenderType": "Transparent" },
//     "renderQueue": 3000 }
//
// Every key may be left out; an unknown key or a wrong value is a content error.

namespace engine {

class AssetDatabase;
void RegisterMaterialLoader(AssetDatabase& assets);

}  // namespace engine
