/*
 * Checks how WAV bytes become samples and how a source plays them as the game's clock advances.
 * The reader is fed one small sound, first whole and then damaged in turn at each length and in
 * chosen fields. The source tests need no sound device: they run the world for a set time and ask
 * whether the clip is still playing, or read the log for a file that isn't there.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "support/CapturedLog.h"
#include "support/TestWorld.h"

namespace {

using namespace std::string_literals;

// Stereo at 8000 Hz, with a chunk of odd length before the two frames.
const std::string c_Wav =
    "RIFF\x38\0\0\0WAVE"
    "fmt \x10\0\0\0\1\0\2\0\x40\x1F\0\0\0\x7D\0\0\4\0\x10\0"
    "LIST\3\0\0\0xyz\0"
    "data\x08\0\0\0\1\0\xFF\xFF\0\1\0\x80"s;

TEST(Waveform, ReadsAWavFileAndRefusesOneThatIsCutShortOrOfAnotherKind) {
    const Waveform waveform = Waveform::FromWav(c_Wav);
    EXPECT_THAT(waveform.samples, testing::ElementsAre(1, -1, 256, -32768));
    // Four samples in two channels are two frames, so the length is 2 / 8000 of a second and not 4
    // / 8000.
    EXPECT_DOUBLE_EQ(waveform.Duration(), 2.0 / 8000);

    // Stops one short of the full size, so every proper prefix is tried, the empty one included.
    for (std::size_t size = 0; size < c_Wav.size(); ++size) {
        EXPECT_THROW(Waveform::FromWav(c_Wav.substr(0, size)), std::runtime_error) << size;
    }
    constexpr int c_Format = 20, c_Channels = 22, c_Bits = 34;
    for (const int field : {c_Format, c_Channels, c_Bits}) {
        // Each pass damages a fresh copy, and the length stays the same, so the refusal must come
        // from the field's value.
        EXPECT_THROW(Waveform::FromWav(std::string(c_Wav).replace(field, 1, 1, '\0')), std::runtime_error) << field;
    }
}

TEST(AudioSource, PlaysInGameTimeWithoutADevice) {
    TestWorld world;
    auto& source = world.Make<AudioSource>();
    // One second of sound. Half a second at normal pitch and 0.2 s at double pitch use up 0.5 +
    // 0.4 = 0.9 s of it; the next 0.1 s goes past the end.
    source.m_Clip = AudioClip(Waveform{.sampleRate = 100, .samples = std::vector<std::int16_t>(100)});
    source.Play();
    world.Run(0.5f);
    source.m_Pitch = 2;
    world.Run(0.2f);
    EXPECT_TRUE(source.IsPlaying());
    world.Run(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.m_Loop = true;
    source.Play();
    world.Run(5);
    EXPECT_TRUE(source.IsPlaying());
    // Destroyed in the middle of playing; the frame after it must cope with a source that is gone.
    source.Object().DestroyNow();
    world.RunFrames();
}

TEST(AudioSource, AMissingFileIsReportedOnceAndThenSilent) {
    TestWorld world;
    CapturedLog log;
    auto& source = world.Make<AudioSource>();
    source.m_Clip = AudioClip("Kazoo");
    source.PlayOneShot();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(log.Take("sounds/Kazoo.wav"), 1);
}

}  // namespace
