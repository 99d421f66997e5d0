#include "support/TempDir.h"

#include <filesystem>
#include <system_error>

#include "support/RunBinary.h"

namespace testing_support {

TempDir::TempDir(const std::string& prefix, const std::string& parent) : _path(MakeTempDir(prefix, parent)) {}

TempDir::~TempDir() {
    std::error_code ignored;
    // A test may have left a folder it made read-only; give it back before removing.
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace testing_support
