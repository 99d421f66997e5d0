/*
 * Writes a run's touches to a text script that can be played back. The constructor writes the
 * settings, Write adds touches, and Finish adds the length and closes the file. Put does the
 * writing for all three and remembers a failure.
 */
#include "engine/input/InputRecorder.h"

#include "engine/core/ContentError.h"

namespace engine {

InputRecorder::InputRecorder(const std::string& path, const RecordSettings& settings) : _path(path) {
    _file = std::fopen(path.c_str(), "wb");
    if (_file == nullptr) throw ContentError(path + ": cannot write the input record");
    char frameDt[32];
    // 17 significant digits bring back the exact double, so a replay can step time by the same
    // amount.
    std::snprintf(frameDt, sizeof frameDt, "%.17g", settings.frameDt);
    Put("# chopper input record: replay with --input-script " + path + "\n#! seed " +
        std::to_string(settings.seed) + "\n#! frame-dt " + frameDt + "\n#! screen " +
        std::to_string(settings.screen.width) + "x" + std::to_string(settings.screen.height) + "\n");
}

InputRecorder::~InputRecorder() {
    if (_file != nullptr) std::fclose(_file);
}

void InputRecorder::Write(const ScriptedTouch& touch) {
    Put(FormatScriptedTouch(touch));
}

void InputRecorder::Finish(int64_t frames) {
    if (_file == nullptr) return;
    Put("#! frames " + std::to_string(frames) + "\n");
    // The stream is gone even when fclose fails, so the pointer is cleared either way and the
    // destructor does not close it again.
    if (std::fclose(_file) != 0) _failed = true;
    _file = nullptr;
}

void InputRecorder::Put(const std::string& text) {
    if (_file == nullptr) return;
    if (std::fwrite(text.data(), 1, text.size(), _file) != text.size() || std::fflush(_file) != 0)
        _failed = true;
}

}  // namespace engine
