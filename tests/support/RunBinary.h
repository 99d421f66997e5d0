#pragma once
// Runs the real chopper binary for end-to-end tests and collects what it printed.

#include <string>
#include <vector>

namespace testing_support {

struct RunResult {
    int exitCode = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

// Arguments are passed as they are, without a shell.
RunResult RunChopper(const std::vector<std::string>& arguments);

// A fresh empty folder under the system's temp folder, removed by the caller if wanted.
std::string MakeTempDir(const std::string& prefix);

}  // namespace testing_support
