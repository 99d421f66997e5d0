/*
 * Demangles a type name and keeps what follows the last "::", starting from the raw name if
 * demangling fails.
 */
#include "engine/core/Fields.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine::detail {

std::string Demangle(const char* name) {
    int status = 0;
    // The demangler returns a buffer from malloc, so it must be released with std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                     std::free);
    std::string result = status == 0 && demangled ? demangled.get() : name;
    // Content speaks of types by their short names.
    const size_t colon = result.rfind("::");
    return colon == std::string::npos ? result : result.substr(colon + 2);
}

}  // namespace engine::detail
