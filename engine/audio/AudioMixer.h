#pragma once
// Sums the sounds that are playing into one stream of 16-bit mono samples. It knows
// nothing of devices: the audio device's callback pulls from it, and tests call Mix
// directly. Not thread-safe on its own; Audio locks the device around every call.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

using AudioSamples = std::vector<int16_t>;  // mono, at the mixer's rate

class AudioMixer {
public:
    static constexpr int MAX_VOICES = 12;  // a new sound past this replaces the oldest

    void Add(std::shared_ptr<const AudioSamples> samples, float volume);
    void Mix(int16_t* out, int count);  // writes `count` samples; silence when nothing plays
    int PlayingCount() const { return static_cast<int>(_voices.size()); }

private:
    struct Voice {
        std::shared_ptr<const AudioSamples> samples;
        size_t position = 0;
        float volume = 1.0f;
    };
    std::vector<Voice> _voices;
};

}  // namespace engine
