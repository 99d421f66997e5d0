#pragma once
// The engine log. Lines go to every sink: standard error for warnings and errors, a log
// file when one is opened, and any sink a test adds to read what was written.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

using LogSink = std::function<void(LogLevel level, std::string_view line)>;

class Log {
public:
    static void Write(LogLevel level, std::string_view line);
    static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }

    static int AddSink(LogSink sink);  // returns an id for RemoveSink
    static void RemoveSink(int id);
    static void SetConsoleLevel(LogLevel minimum);  // standard error; Warning by default
    static bool OpenFile(const std::string& path);  // appends; false when it cannot be opened
    static void CloseFile();
    static std::string_view LevelName(LogLevel level);
};

}  // namespace engine
