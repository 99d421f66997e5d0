#pragma once
// OpenGL's entry points, looked up through the windowing library once a context exists.
// A loader library would bind thousands of entry points at every start, a headless run
// without drawing included; the renderer calls some eighty, so it keeps its own pointers.
// Each is named as in GL and lives in namespace engine, so the renderer's calls read as
// plain GL. Only the renderer's sources include this header.

#include <GL/glcorearb.h>

#include <string>
#include <string_view>

namespace engine {

#define CHOPPER_GL(Type, Name) extern Type Name;
#include "engine/render/GlFunctionList.h"
#undef CHOPPER_GL

// Fills every pointer above with `lookup`, for the context current now. Returns the name
// of the first entry point the driver lacks, or an empty text when all were found.
std::string LoadGlFunctions(void* (*lookup)(const char* name));

int GlVersion();  // the current context's version as 10 * major + minor (33 for 3.3)
bool HasGlExtension(std::string_view name);

}  // namespace engine
