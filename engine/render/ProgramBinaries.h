#pragma once
// Linked GL programs kept on disk between runs (data folder, "shader-cache"). Loading one
// spares the driver's GLSL compiler, whose first use alone costs a software GL several
// milliseconds of the start. The driver checks every binary it is given: one from another
// driver or version fails to load and the program is compiled again and kept anew.
// Internal to the renderer; needs a current GL context. Off where the driver offers no
// binary format or the run has no data folder.

#include <string>
#include <string_view>

namespace engine {

class ProgramBinaries {
public:
    // The file a program of these sources is kept in; empty when binaries are off.
    static std::string FileFor(std::string_view name, std::string_view sources);
    // A new program from the file, or 0 when there is none or the driver refuses it.
    static unsigned Load(const std::string& file);
    // Keeps a linked program built with GL_PROGRAM_BINARY_RETRIEVABLE_HINT; failures only
    // cost the next start its compile.
    static void Keep(unsigned program, const std::string& file);
};

}  // namespace engine
