#pragma once
// The toon and unlit surface programs, one per vertex kind and feature set, compiled on
// first use. Features are compiled in rather than switched by uniforms: software GL runs
// every branch for every pixel, and that doubled the cost of a frame. Internal to the
// renderer; needs a current GL context.

#include <map>
#include <memory>

namespace engine {

class GlProgram;
struct SurfaceState;

enum class SurfaceVertices { Mesh, Dynamic };  // instanced meshes, or lines, trails and particles

class SurfacePrograms {
public:
    SurfacePrograms();
    ~SurfacePrograms();

    // fogMode: 0 none, 1 linear, 2 exponential, 3 exponential squared.
    GlProgram& Get(SurfaceVertices vertices, const SurfaceState& state, int fogMode);

private:
    std::map<int, std::unique_ptr<GlProgram>> _programs;  // by feature bits
};

}  // namespace engine
