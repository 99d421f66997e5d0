#pragma once
// Writes the touches of a run as an input script that replays it: a header with the seed,
// the fixed frame time and the screen size, one line per touch as the frames took it, and
// the run's length in frames at the end. Every line is flushed as it is written, so a run
// that crashes still leaves the touches that led there.

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/input/InputScript.h"

namespace engine {

struct RecordSettings {
    uint32_t seed = 0;
    double frameDt = 0.0;
    ScreenSize screen;
};

class InputRecorder {
public:
    // Throws ContentError naming the path when the file cannot be written.
    InputRecorder(const std::string& path, const RecordSettings& settings);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    void Write(const ScriptedTouch& touch);
    void Finish(int64_t frames);             // the run's length; later writes are ignored
    bool Failed() const { return _failed; }  // a write or the close went wrong (a full disk)

private:
    void Put(const std::string& text);

    std::string _path;
    std::FILE* _file = nullptr;
    bool _failed = false;
};

}  // namespace engine
