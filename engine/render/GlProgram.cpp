/*
 * Obtains a linked program from a stored binary or by compiling both stages, then sets uniforms
 * through a cache of their locations. The constructor tries the binary first, falls back to the
 * sources and hands a freshly linked program over for keeping. Set writes to whichever program is
 * in use, so Use must come before it.
 */
#include "engine/render/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GlFunctions.h"
#include "engine/render/ProgramBinaries.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// GLSL wants the version line ahead of everything but comments and white space, so it leads,
// followed by the defines and the source. On failure the shader is deleted and the driver's log,
// cut to the buffer, goes into the exception.
GLuint Compile(const char* name, GLenum stage, const std::string& defines, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const char* const parts[] = {"#version 330 core\n", defines.c_str(), source};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw RenderError(std::string("shader ") + name +
                          (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                          " does not compile: " + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource,
                     const std::string& defines) {
    // The zero bytes keep the three texts apart: without them, defines "a" with source "bc" would
    // read the same as "ab" with "c".
    const std::string binary =
        ProgramBinaries::FileFor(name, defines + '\0' + vertexSource + '\0' + fragmentSource);
    // An empty file name turns the binary path off here and below; a result of 0 from Load leads
    // on to compiling.
    if (!binary.empty()) {
        _program = ProgramBinaries::Load(binary);
        if (_program != 0) return;
    }
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, defines, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, defines, fragmentSource);
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    // The hint takes effect at the next link, so it has to precede glLinkProgram.
    if (!binary.empty()) glProgramParameteri(_program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(_program);
    // Attached shaders are only marked for deletion; GL frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        char log[2048] = {};
        glGetProgramInfoLog(_program, sizeof log, nullptr, log);
        glDeleteProgram(_program);
        throw RenderError(std::string("shader ") + name + " does not link: " + log);
    }
    if (!binary.empty()) ProgramBinaries::Keep(_program, binary);
}

GlProgram::~GlProgram() {
    glDeleteProgram(_program);
}

void GlProgram::Use() const {
    glUseProgram(_program);
}

// A name the linked program does not use gives -1, which is cached too. GL ignores uniform writes
// to -1, so setting such a name does nothing.
int GlProgram::Location(const char* uniform) {
    // The map's std::less<> compares the plain text directly, so a hit builds no std::string.
    auto found = _locations.find(uniform);
    if (found != _locations.end()) return found->second;
    const int location = glGetUniformLocation(_program, uniform);
    _locations.emplace(uniform, location);
    return location;
}

void GlProgram::Set(const char* uniform, int value) {
    glUniform1i(Location(uniform), value);
}
void GlProgram::Set(const char* uniform, float value) {
    glUniform1f(Location(uniform), value);
}
void GlProgram::Set(const char* uniform, const Vector2& value) {
    glUniform2fv(Location(uniform), 1, &value.x);
}
void GlProgram::Set(const char* uniform, const Vector3& value) {
    glUniform3fv(Location(uniform), 1, &value.x);
}
void GlProgram::Set(const char* uniform, const Vector4& value) {
    glUniform4fv(Location(uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, const Matrix4x4& value) {
    // GL_FALSE because glm already stores matrices by column, as GL expects.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine
