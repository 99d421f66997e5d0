/*
 * Sends log lines to standard error, then to an optional file, then to the registered sinks. They
 * share one LogState made on first use. The level threshold applies to standard error alone, so
 * the file and the sinks receive debug lines too.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace engine {

namespace {

struct LogState {
    std::map<int, LogSink> sinks;
    int nextId = 1;
    LogLevel consoleLevel = LogLevel::Warning;
    std::FILE* file = nullptr;
    bool writing = false;  // a sink that logs must not recurse forever
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view line) {
    LogState& state = State();
    // A line logged from inside a sink is dropped for the console and the file as well.
    if (state.writing) return;
    state.writing = true;
    if (level >= state.consoleLevel) {
        // A string_view need not end in a null character, so the precision bounds what is printed.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LevelName(level).size()),
                     LevelName(level).data(), static_cast<int>(line.size()), line.data());
    }
    if (state.file != nullptr) {
        std::fprintf(state.file, "[%.*s] %.*s\n", static_cast<int>(LevelName(level).size()),
                     LevelName(level).data(), static_cast<int>(line.size()), line.data());
        // Flushed after each line so that what was logged survives a crash of the process.
        std::fflush(state.file);
    }
    for (auto& [id, sink] : state.sinks)
        sink(level, line);
    state.writing = false;
}

int Log::AddSink(LogSink sink) {
    LogState& state = State();
    const int id = state.nextId++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    State().sinks.erase(id);
}

void Log::SetConsoleLevel(LogLevel minimum) {
    State().consoleLevel = minimum;
}

bool Log::OpenFile(const std::string& path) {
    CloseFile();
    // A failed open leaves the file null, so Write skips it; the previous file is closed by then.
    State().file = std::fopen(path.c_str(), "a");
    return State().file != nullptr;
}

void Log::CloseFile() {
    if (State().file != nullptr) std::fclose(State().file);
    State().file = nullptr;
}

}  // namespace engine
