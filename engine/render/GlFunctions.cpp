/*
 * Expands one list of entry points twice, to define each pointer as null and then to fill it by
 * its own name, so definitions and lookups stay in step. The two queries call through these
 * pointers, so they need LoadGlFunctions first and a current context.
 */
#include "engine/render/GlFunctions.h"

namespace engine {

#define CHOPPER_GL(Type, Name) Type Name = nullptr;
#include "engine/render/GlFunctionList.h"
#undef CHOPPER_GL

std::string LoadGlFunctions(void* (*lookup)(const char* name)) {
    std::string missing;
// #Name makes the lookup string from the identifier. A miss does not stop the loading; only the
// first missing name is kept.
#define CHOPPER_GL(Type, Name)                    \
    Name = reinterpret_cast<Type>(lookup(#Name)); \
    if (Name == nullptr && missing.empty()) missing = #Name;
#include "engine/render/GlFunctionList.h"
#undef CHOPPER_GL
    return missing;
}

int GlVersion() {
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    return major * 10 + minor;
}

bool HasGlExtension(std::string_view name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* extension =
            reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        // Compares whole names, so a mere prefix of an extension's name does not count.
        if (extension != nullptr && name == extension) return true;
    }
    return false;
}

}  // namespace engine
