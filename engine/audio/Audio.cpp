/*
 * Plays named WAV files through one SDL device that is opened at the first need. Play runs a
 * request past the mute flag, the device, the clip cache and the repeat gap, then adds the clip to
 * the mixer. SDL calls Fill on its own thread to pull mixed samples, so the mixer is shared
 * between threads and Play holds the device lock while it adds. The static calls reach the running
 * engine's Audio through Current, which throws when there is none.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Converts a WAV file to the mixer's format; null when it cannot be read.
std::shared_ptr<const AudioSamples> LoadWav(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &spec, &data, &length) == nullptr) return nullptr;
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1,
                          Audio::SAMPLE_RATE) < 0) {
        SDL_FreeWAV(data);
        return nullptr;
    }
    // SDL converts in place and may need len_mult times the source size on the way: 1000 bytes
    // with a len_mult of 4 need 4000.
    std::vector<Uint8> buffer(static_cast<size_t>(length) *
                              static_cast<size_t>(std::max(convert.len_mult, 1)));
    std::copy(data, data + length, buffer.begin());
    SDL_FreeWAV(data);
    convert.buf = buffer.data();
    convert.len = static_cast<int>(length);
    if (convert.needed != 0 && SDL_ConvertAudio(&convert) < 0) return nullptr;
    // len_cvt is filled in by the conversion, so when none was needed the source length is the
    // right one.
    const int converted = convert.needed != 0 ? convert.len_cvt : static_cast<int>(length);
    auto samples = std::make_shared<AudioSamples>(static_cast<size_t>(converted) / sizeof(int16_t));
    // Lengths so far are in bytes. The division rounds down, so 2001 bytes give 1000 samples and
    // the copy takes 2000 bytes.
    std::memcpy(samples->data(), buffer.data(), samples->size() * sizeof(int16_t));
    return samples;
}

// The drivers worth trying. ALSA writes its complaints to standard error when the machine
// has no sound card, so it is tried only where a card's device node exists; a sound
// server is quiet when absent. A driver named by the user (SDL_AUDIODRIVER) is left alone.
void ChooseDrivers() {
    if (std::getenv("SDL_AUDIODRIVER") != nullptr) return;
    bool hasCard = false;
    std::error_code error;
    // With the error code, a missing /dev/snd gives an empty walk instead of an exception, and
    // hasCard stays false.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error))
        hasCard = hasCard || entry.path().filename().string().starts_with("pcmC");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, hasCard ? "pipewire,pulseaudio,alsa" : "pipewire,pulseaudio");
}

}  // namespace

Audio::Audio(bool useDevice, std::string soundsPath)
    : _useDevice(useDevice), _soundsPath(std::move(soundsPath)) {}

Audio::~Audio() {
    // Closing the device ends the callbacks, which must happen before the mixer they read is
    // destroyed.
    if (_device != 0) SDL_CloseAudioDevice(_device);
    if (_triedDevice) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio& Audio::Current() {
    Audio* audio = Engine::Instance().GetSystem<Audio>();
    if (audio == nullptr) throw std::logic_error("the running engine has no audio");
    return *audio;
}

// Opened once, at the first sound. Failing is normal on servers and in containers, so it
// is not reported: the game is simply silent.
bool Audio::OpenDevice() {
    // A failed attempt is remembered too, so a machine without sound doesn't retry at every
    // request.
    if (_triedDevice) return _device != 0;
    _triedDevice = true;
    ChooseDrivers();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = SAMPLE_RATE;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &Audio::Fill;
    want.userdata = this;
    // Passing no "obtained" spec and allowing no changes makes SDL convert for the hardware, so
    // Fill can rely on 16-bit mono at SAMPLE_RATE.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (_device == 0) return false;
    // SDL opens devices paused; without this the callback would never run.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void Audio::Fill(void* self, uint8_t* stream, int length) {
    // SDL gives the length in bytes: 1024 bytes are 512 samples.
    static_cast<Audio*>(self)->_mixer.Mix(reinterpret_cast<int16_t*>(stream),
                                          length / static_cast<int>(sizeof(int16_t)));
}

std::shared_ptr<const AudioSamples> Audio::Clip(const std::string& name) {
    const auto found = _clips.find(name);
    if (found != _clips.end()) return found->second;
    const std::string path = _soundsPath + "/" + name + ".wav";
    std::shared_ptr<const AudioSamples> clip = LoadWav(path);
    if (clip == nullptr) Log::Warning("Audio: cannot read sound '" + path + "'");
    // A null clip is stored as well, so a missing file is looked for and warned about once.
    _clips[name] = clip;
    return clip;
}

bool Audio::Play(const std::string& clipName, float volume) {
    Audio& audio = Current();
    // The order matters: a muted or device-less engine stops before OpenDevice and so never opens
    // one here.
    if (audio._muted || !audio._useDevice || !audio.OpenDevice()) {
        ++audio._dropped;
        return false;
    }
    std::shared_ptr<const AudioSamples> clip = audio.Clip(clipName);
    if (clip == nullptr) {
        ++audio._dropped;
        return false;
    }
    const float now = Time::UnscaledTime();
    const auto last = audio._lastPlayed.find(clipName);
    // A dropped request doesn't move the last start. Asked for every 0.03 s, a sound plays at 0,
    // is dropped at 0.03 and plays again at 0.06.
    if (last != audio._lastPlayed.end() && now - last->second < REPEAT_GAP) {
        ++audio._dropped;
        return false;
    }
    audio._lastPlayed[clipName] = now;
    // The clip was loaded before the lock, so reading a file never holds up the audio thread.
    SDL_LockAudioDevice(audio._device);
    audio._mixer.Add(std::move(clip), volume);
    SDL_UnlockAudioDevice(audio._device);
    ++audio._played;
    return true;
}

void Audio::SetMuted(bool muted) {
    Current()._muted = muted;
}
bool Audio::IsMuted() {
    return Current()._muted;
}
bool Audio::HasDevice() {
    Audio& audio = Current();
    return audio._useDevice && audio.OpenDevice();
}
int Audio::PlayedCount() {
    return Current()._played;
}
int Audio::DroppedCount() {
    return Current()._dropped;
}

}  // namespace engine
