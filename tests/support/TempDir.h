#pragma once
// A fresh empty folder under the system's temp folder that goes away with its owner, so a
// test that fails half-way (a failed ASSERT returns early) leaves nothing behind in /tmp.

#include <string>

namespace testing_support {

class TempDir {
public:
    // Under `parent` when given, else under the system's temp folder.
    explicit TempDir(const std::string& prefix, const std::string& parent = "");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

}  // namespace testing_support
