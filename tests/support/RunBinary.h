#pragma once
// Runs the real chopper binary for end-to-end tests and collects what it printed.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct RunResult {
    int exitCode = -1;      // 128 + the signal when a signal ended it
    bool timedOut = false;  // killed for running past its time
    std::string out;        // standard output
    std::string err;        // standard error
};

struct RunOptions {
    std::vector<std::pair<std::string, std::string>> environment;  // set for the run, on top of ours
    double timeoutSeconds = 0.0;                                   // 0: wait as long as it takes
    std::function<void()> whileRunning;              // called once it has started, before waiting for it
    std::function<void(int processId)> withProcess;  // the same, given the running game's process id
};

// Arguments are passed as they are, without a shell.
RunResult RunChopper(const std::vector<std::string>& arguments, const RunOptions& options = {});

std::string ReadTextFile(const std::string& path);  // empty when it cannot be read

// A fresh empty folder under `parent` (the system's temp folder when empty), removed by the
// caller if wanted.
std::string MakeTempDir(const std::string& prefix, const std::string& parent = "");

}  // namespace testing_support
