/*
 * Turns a surface state, vertex kind and fog mode into a compiled program, built once per
 * combination and kept in the map. Each feature goes both into the map key and into the defines,
 * and the two must cover the same set.
 */
#include "engine/render/SurfacePrograms.h"

#include <string>

#include "engine/render/GlProgram.h"
#include "engine/render/Shaders.h"
#include "engine/render/SurfaceState.h"

namespace engine {

namespace {

std::string Define(const char* name, int value) {
    return std::string("#define ") + name + " " + std::to_string(value) + "\n";
}

}  // namespace

// Defined here, where GlProgram is complete, because the header only declares it and the map's
// unique_ptr must be able to delete it.
SurfacePrograms::SurfacePrograms() = default;
SurfacePrograms::~SurfacePrograms() = default;

GlProgram& SurfacePrograms::Get(SurfaceVertices vertices, const SurfaceState& state, int fogMode) {
    const bool dynamic = vertices == SurfaceVertices::Dynamic;
    const bool textured = state.texture != nullptr;
    // The fog mode sits above the five flag bits: a lit, textured mesh in linear fog is 2 | 4 | 1
    // << 5 = 38.
    const int key = (dynamic ? 1 : 0) | (state.lit ? 2 : 0) | (textured ? 4 : 0) | (state.alphaTest ? 8 : 0) |
                    (state.premultiply ? 16 : 0) | fogMode << 5;
    // A new key inserts a null entry; if building the program throws, it stays null and the next
    // call tries again.
    std::unique_ptr<GlProgram>& program = _programs[key];
    if (program == nullptr) {
        const std::string defines = Define("LIT", state.lit ? 1 : 0) + Define("TEXTURED", textured ? 1 : 0) +
                                    Define("ALPHA_TEST", state.alphaTest ? 1 : 0) +
                                    Define("PREMULTIPLY", state.premultiply ? 1 : 0) +
                                    Define("FOG_MODE", fogMode);
        program = std::make_unique<GlProgram>(dynamic ? "Effects" : "Toon",
                                              dynamic ? shaders::DYNAMIC_VERTEX : shaders::MESH_VERTEX,
                                              shaders::SURFACE_FRAGMENT, defines);
    }
    return *program;
}

}  // namespace engine
