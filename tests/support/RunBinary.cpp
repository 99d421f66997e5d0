/*
 * Starts the program named by CHOPPER_BINARY in a child process, waits for it to end and hands
 * back its exit code and printed text. Both output streams go to files in a fresh temp folder
 * rather than to pipes, so a child that prints a lot cannot block while the parent is only
 * waiting. The files are read after the child has been reaped, and then the folder is removed.
 */
#include "RunBinary.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace testing_support {

std::string ReadTextFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string MakeTempDir(const std::string& prefix, const std::string& parent) {
    const std::filesystem::path folder =
        parent.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(parent);
    std::string pattern = (folder / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the six X's in place, so pattern holds the real folder name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temp folder");
    return pattern;
}

RunResult RunChopper(const std::vector<std::string>& arguments, const RunOptions& options) {
    const std::string dir = MakeTempDir("chopper-run");
    const std::string outPath = dir + "/out.txt";
    const std::string errPath = dir + "/err.txt";
    RunResult result;
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        for (const auto& [name, value] : options.environment)
            setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> argv;
        std::string binary = CHOPPER_BINARY;
        argv.push_back(binary.data());
        std::vector<std::string> copies = arguments;
        for (std::string& argument : copies)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied
        // from the parent, which exit would run and flush a second time.
        _exit(127);
    }
    // Taken before the callbacks, so the time they use counts towards the timeout.
    const auto started = std::chrono::steady_clock::now();
    if (options.whileRunning) options.whileRunning();
    if (options.withProcess) options.withProcess(static_cast<int>(child));
    int status = 0;
    if (options.timeoutSeconds > 0.0) {
        const auto deadline = started + std::chrono::duration<double>(options.timeoutSeconds);
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                kill(child, SIGKILL);
                // Reaps the killed child and fills status, which then gives exit code 128 + 9 =
                // 137.
                waitpid(child, &status, 0);
                result.timedOut = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    } else {
        waitpid(child, &status, 0);
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = ReadTextFile(outPath);
    result.err = ReadTextFile(errPath);
    std::filesystem::remove_all(dir);
    return result;
}

}  // namespace testing_support
