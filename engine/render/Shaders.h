#pragma once
// GLSL 3.30 sources of the renderer's programs. Internal to the renderer.

namespace engine::shaders {

extern const char* const MESH_VERTEX;       // instanced meshes: model, normal matrix, colours per instance
extern const char* const DYNAMIC_VERTEX;    // lines, trails, particles: world positions with colours
extern const char* const SURFACE_FRAGMENT;  // toon or unlit, texture, alpha test, fog
extern const char* const OUTLINE_VERTEX;    // the mesh pushed out along its normals in screen pixels
extern const char* const SOLID_FRAGMENT;
extern const char* const SKY_VERTEX;    // a full-screen triangle
extern const char* const SKY_FRAGMENT;  // the three-colour gradient by view direction
extern const char* const UI_VERTEX;
extern const char* const UI_FRAGMENT;

}  // namespace engine::shaders
