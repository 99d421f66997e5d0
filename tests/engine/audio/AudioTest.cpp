// Sound effects: the mixer's sums and voice limit, and that a run without an audio
// device, or a muted one, drops every sound quietly.
#include <gmock/gmock.h>

#include <limits>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "support/EngineTest.h"

namespace {

using engine::Audio;
using engine::AudioMixer;
using engine::AudioSamples;

// The tests keep no pointer of their own, so the mixer's share is what keeps the samples alive
// until the sound ends.
std::shared_ptr<const AudioSamples> Clip(std::initializer_list<int16_t> samples) {
    return std::make_shared<const AudioSamples>(samples);
}

TEST(AudioMixerTest, OverlappingSoundsAddUpAndClipAtFullScaleInsteadOfWrappingRound) {
    AudioMixer mixer;
    mixer.Add(Clip({1000, 30000, -30000, 5}), 1.0f);
    mixer.Add(Clip({500, 20000, -20000}), 0.5f);
    int16_t out[6];
    // Sample by sample: 1000 + 500 * 0.5 = 1250; 30000 + 10000 = 40000 is held at 32767, and the
    // negative sum at -32768. The second clip has ended by the 5, and the last two places must be
    // written as silence, since out starts uninitialised.
    mixer.Mix(out, 6);
    EXPECT_THAT(out, testing::ElementsAre(1250, std::numeric_limits<int16_t>::max(),
                                          std::numeric_limits<int16_t>::min(), 5, 0, 0));
    EXPECT_EQ(mixer.PlayingCount(), 0) << "finished sounds are let go";
}

TEST(AudioMixerTest, ASoundPastTheVoiceLimitReplacesTheOldest) {
    AudioMixer mixer;
    mixer.Add(Clip({100, 100}), 1.0f);  // the oldest
    for (int i = 1; i < AudioMixer::MAX_VOICES; ++i)
        mixer.Add(Clip({1, 1}), 1.0f);
    mixer.Add(Clip({1, 1}), 1.0f);
    EXPECT_EQ(mixer.PlayingCount(), AudioMixer::MAX_VOICES);
    int16_t out[1];
    // MAX_VOICES sounds of 1 add up to MAX_VOICES; had the first one stayed, its 100 would show in
    // the sum.
    mixer.Mix(out, 1);
    EXPECT_EQ(out[0], AudioMixer::MAX_VOICES) << "the loud first sound is gone";
}

class AudioTest : public testing_support::EngineTest {};

TEST_F(AudioTest, AHeadlessOrMutedRunDropsEverySoundAndSaysNothing) {
    EXPECT_FALSE(Audio::HasDevice()) << "headless runs never open a device";
    EXPECT_FALSE(Audio::Play("GunShot"));
    EXPECT_FALSE(Audio::Play("NoSuchSound"));
    Audio::SetMuted(true);
    EXPECT_FALSE(Audio::Play("GunShot"));
    // Three plays, three drops: an unknown name counts like a known one, and muting changes
    // nothing in the count.
    EXPECT_EQ(Audio::DroppedCount(), 3);
    EXPECT_EQ(Audio::PlayedCount(), 0);
    EXPECT_EQ(ErrorCount(), 0);
    EXPECT_THAT(LogLines(), testing::Not(testing::Contains(testing::HasSubstr("Audio"))));
}

}  // namespace
