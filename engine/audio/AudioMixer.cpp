/*
 * Keeps the playing sounds as voices in order of arrival, each with its own read position, and
 * sums them sample by sample on demand.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <limits>

namespace engine {

void AudioMixer::Add(std::shared_ptr<const AudioSamples> samples, float volume) {
    if (samples == nullptr || samples->empty()) return;
    // New voices go to the back, so the front one is the oldest.
    if (static_cast<int>(_voices.size()) >= MAX_VOICES) _voices.erase(_voices.begin());
    _voices.push_back({std::move(samples), 0, std::clamp(volume, 0.0f, 1.0f)});
}

void AudioMixer::Mix(int16_t* out, int count) {
    for (int i = 0; i < count; ++i) {
        // Two voices at 30000 sum to 60000, which a float holds and the clamp below brings to
        // 32767.
        float sum = 0.0f;
        for (Voice& voice : _voices) {
            if (voice.position < voice.samples->size())
                sum += static_cast<float>((*voice.samples)[voice.position++]) * voice.volume;
        }
        // Loud overlaps are clipped rather than wrapped round.
        out[i] = static_cast<int16_t>(std::clamp(sum, static_cast<float>(std::numeric_limits<int16_t>::min()),
                                                 static_cast<float>(std::numeric_limits<int16_t>::max())));
    }
    // Finished voices are removed after the loop, as erasing inside it would invalidate the
    // iteration.
    std::erase_if(_voices, [](const Voice& voice) { return voice.position >= voice.samples->size(); });
}

}  // namespace engine
