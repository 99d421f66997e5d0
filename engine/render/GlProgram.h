#pragma once
// A linked GLSL 3.30 program with its uniform locations looked up once. Internal to the
// renderer; needs a current GL context.

#include <map>
#include <string>

#include "engine/math/Math.h"

namespace engine {

class GlProgram {
public:
    // Sources without a #version line; defines are "#define NAME VALUE" lines put before them.
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource,
              const std::string& defines = {});  // throws RenderError
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, const Vector2& value);
    void Set(const char* uniform, const Vector3& value);
    void Set(const char* uniform, const Vector4& value);
    void Set(const char* uniform, const Matrix4x4& value);

private:
    int Location(const char* uniform);

    unsigned _program = 0;
    std::map<std::string, int, std::less<>> _locations;
};

}  // namespace engine
