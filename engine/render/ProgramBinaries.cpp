/*
 * Turns linked GL programs into files and back. FileFor hashes the sources and the driver's
 * identity into a file name, Load builds a program from such a file, and Keep writes one. A file
 * is the binary format value followed by the driver's bytes, a layout Load and Keep must agree on.
 */
#include "engine/render/ProgramBinaries.h"

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/GlFunctions.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Passing an earlier result as the hash chains several texts into one key.
uint64_t Fnv1a(std::string_view text, uint64_t hash = 0xcbf29ce484222325ull) {
    for (const unsigned char c : text)
        hash = (hash ^ c) * 0x100000001b3ull;
    return hash;
}

std::string_view GlText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text != nullptr ? text : "";
}

bool Offered() {
    // The count stays 0 where GL has no such query, which turns binaries off.
    GLint formats = 0;
    if (GlVersion() >= 41 || HasGlExtension("GL_ARB_get_program_binary"))
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0;
}

}  // namespace

std::string ProgramBinaries::FileFor(std::string_view name, std::string_view sources) {
    const std::string& data = Application::PersistentDataPath();
    if (data.empty() || !Offered()) return {};
    // The driver's own names go into the key too, so a new driver never even tries an old binary.
    uint64_t key = Fnv1a(sources);
    for (const GLenum part : {GL_VENDOR, GL_RENDERER, GL_VERSION})
        key = Fnv1a(GlText(part), key);
    std::string stem(name);
    // Separators in a name would split the stem into folders, so "a/b" becomes "a_b".
    for (char& c : stem) {
        if (c == '/' || c == '\\') c = '_';
    }
    return (fs::path(data) / "shader-cache" / fmt::format("{}-{:016x}.bin", stem, key)).string();
}

unsigned ProgramBinaries::Load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    GLenum format = 0;
    if (!in.read(reinterpret_cast<char*>(&format), sizeof format)) return 0;
    const std::vector<char> binary((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (binary.empty()) return 0;
    const GLuint program = glCreateProgram();
    glProgramBinary(program, format, binary.data(), static_cast<GLsizei>(binary.size()));
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != 0) return program;
    // A refused binary still leaves a program object behind, which must be deleted before
    // reporting 0.
    glDeleteProgram(program);
    return 0;
}

void ProgramBinaries::Keep(unsigned program, const std::string& file) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    std::vector<char> binary(static_cast<size_t>(length));
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, binary.data());
    if (written <= 0) return;
    // Written beside and renamed into place, so a run stopped halfway never leaves half a file.
    std::error_code error;
    // The filesystem calls here report failure through the error code instead of throwing, so a
    // failed save does not stop the caller.
    fs::create_directories(fs::path(file).parent_path(), error);
    const std::string partial = file + ".partial";
    {
        // The stream closes at the end of this block, which writes out its buffered bytes before
        // the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&format), sizeof format);
        out.write(binary.data(), written);
        if (!out) {
            fs::remove(partial, error);
            return;
        }
    }
    fs::rename(partial, file, error);
}

}  // namespace engine
