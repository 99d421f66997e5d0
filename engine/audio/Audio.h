#pragma once
// Short sound effects, played by name from the WAV files in content/sounds. A sound
// plays only where an audio device could be opened: headless runs never open one, and a
// machine without a device (or whose device fails) plays nothing and says nothing. A
// muted engine drops every request, and so does a sound asked for again within a few
// hundredths of a second (a gatling's stream of shots stays a patter). Each request is counted as played or
// dropped, so tests can see what would have been heard.

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class Audio final : public IEngineSystem {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr float REPEAT_GAP = 0.04f;  // real seconds before the same sound plays again

    Audio(bool useDevice, std::string soundsPath);  // useDevice false: count only
    ~Audio() override;

    // Starts a sound at `volume` (0..1) over whatever plays; false when it was dropped
    // (muted, no device, or no such file).
    static bool Play(const std::string& clipName, float volume = 1.0f);
    static void SetMuted(bool muted);
    static bool IsMuted();
    static bool HasDevice();  // opens the device on first use when allowed
    static int PlayedCount();
    static int DroppedCount();

private:
    static Audio& Current();
    bool OpenDevice();
    std::shared_ptr<const AudioSamples> Clip(const std::string& name);
    static void Fill(void* self, uint8_t* stream, int length);

    bool _useDevice;
    std::string _soundsPath;
    bool _muted = false;
    bool _triedDevice = false;
    uint32_t _device = 0;  // 0: none
    AudioMixer _mixer;
    std::map<std::string, std::shared_ptr<const AudioSamples>> _clips;  // a failed load is kept as null
    std::map<std::string, float> _lastPlayed;  // real time of each sound's last start
    int _played = 0;
    int _dropped = 0;
};

}  // namespace engine
