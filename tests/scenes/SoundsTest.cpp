/*
 * Checks the sound table by its names, its samples and what is heard. The first two tests read
 * ClipTable directly; the last plays each tune into a loopback output and collects the sound step
 * by step while the world runs. WindowLevels turns that recording into one loudness value per
 * tenth of a second, so a time in seconds becomes an index when multiplied by 10.
 */
#include "scenes/Sounds.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numeric>

#include "platform/audio/OpenALOutput.h"
#include "support/TestWorld.h"

namespace {

using Kestrune::Core::AudioManager;

// The magnitude of the lowest 16-bit sample, -32768, so a peak of 1 is full scale.
constexpr double c_FullScale = 32768;

TEST(Sounds, EveryNameThatTheGamePlaysHasOneRow) {
    std::vector<std::string> played{"Music",       "MainMusic",   "Win",       "Fail",        "Sell",
                                    "CashButton",  "ButtonTap",   "Honk",      "VehicleMove", "BoardPassengers",
                                    "VehicleStop", "WaterSplash", "ClothOpen", "Heli",        "Rocket",
                                    "Crash",       "Shoot"};
    for (const auto& [family, count] : {std::pair{"Coin", 3}, {"VehicleMove", 4}, {"BoxBreak", 3}}) {
        for (int i = 1; i <= count; ++i) played.push_back(family + std::to_string(i));
    }

    std::vector<std::string> rows, tunes;
    for (const AudioManager::AudioClipData& row : ClipTable()) {
        rows.push_back(row.Name);
        if (row.isMusic) tunes.push_back(row.Name);
    }
    // A missing row, an extra one and a duplicate all fail here. VehicleMove is wanted both bare
    // and with the numbers 1 to 4.
    EXPECT_THAT(rows, testing::UnorderedElementsAreArray(played));
    EXPECT_THAT(tunes, testing::UnorderedElementsAre("Music", "MainMusic"));
}

TEST(Sounds, NoClipIsSilentClippedOrClicksAtItsEnds) {
    for (const AudioManager::AudioClipData& row : ClipTable()) {
        SCOPED_TRACE(row.Name);
        const auto waveform = row.Clip.GetWaveform();
        ASSERT_TRUE(waveform);
        const std::vector<std::int16_t>& samples = waveform->samples;

        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The minus promotes to int, so -32768 turns into 32768 instead of overflowing 16 bits.
        const double peak = std::max<int>(-lowest, highest) / c_FullScale;
        EXPECT_GT(peak, 0.25);
        EXPECT_LT(peak, 0.95);
        // Starting from 0.0 keeps the sum in double. A mean away from zero would be a constant
        // offset.
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size() / c_FullScale, 0, 0.001);

        // A loop too: it starts from silence the first time round, and its end flows into its start.
        EXPECT_NEAR(samples.front() / c_FullScale, 0, 0.001);
        EXPECT_NEAR(samples.back() / c_FullScale, row.isMusic ? samples.front() / c_FullScale : 0, 0.01);
        EXPECT_TRUE(row.isMusic ? waveform->Duration() >= 30 : waveform->Duration() < 3) << waveform->Duration();
    }
}

/// The loudness of each tenth of a second of what the speakers play, in decibels.
std::vector<double> WindowLevels(const std::vector<float>& stereo) {
    constexpr std::size_t c_Window = OpenALOutput::c_LoopbackRate / 10;
    std::vector<double> levels;
    // Left and right alternate, so a window takes 2 * c_Window values; an incomplete window at the
    // end is dropped.
    for (std::size_t start = 0; start + 2 * c_Window <= stereo.size(); start += 2 * c_Window) {
        // A tiny start keeps the logarithm finite: silence gives -120 dB, while a steady 0.1 gives
        // -20 dB.
        double power = 1e-12;
        for (std::size_t i = start; i < start + 2 * c_Window; ++i) power += stereo[i] * stereo[i] / (2.0 * c_Window);
        levels.push_back(10 * std::log10(power));
    }
    return levels;
}

TEST(Sounds, EachTunePlaysOnAcrossItsLoopAtTheLevelOfTheTune) {
    const auto output = OpenALOutput::OpenLoopback();
    TestWorld world{{.audioOutput = output.get()}};
    world.m_StepTime = 0.05f;
    world.Make<AudioManager>([](AudioManager& audio) { audio.m_AudioClips = ClipTable(); });
    AudioManager::SetMusicOn(true);
    for (const AudioManager::AudioClipData& row : ClipTable()) {
        if (!row.isMusic) continue;
        SCOPED_TRACE(row.Name);
        const auto waveform = row.Clip.GetWaveform();
        ASSERT_TRUE(waveform);
        const double loopSeconds = static_cast<double>(waveform->samples.size()) / waveform->sampleRate;
        constexpr double c_AroundTheSeam = 3;

        AudioManager::Play(row.Name, true);
        std::vector<float> heard;
        for (double played = 0; played < loopSeconds + c_AroundTheSeam; played += world.m_StepTime) {
            std::ranges::copy(output->Listen(world.m_StepTime), std::back_inserter(heard));
            world.RunFrames();
        }
        const std::vector<double> levels = WindowLevels(heard);
        const auto windowsIn = [&](double from, double to) {
            return std::vector(levels.begin() + std::lround(10 * from), levels.begin() + std::lround(10 * to));
        };
        // The first second is left out, and a few quiet or loud windows hardly move a median.
        std::vector<double> tune = windowsIn(1, loopSeconds);
        std::ranges::nth_element(tune, tune.begin() + tune.size() / 2);
        const double median = tune[tune.size() / 2];
        EXPECT_GT(median, -40);

        // For a tune of 30 s this takes windows 270 to 327 of about 330; the last 0.2 s stay out
        // because the recording may end a little short. A gap at the seam would pull the minimum
        // below the limit.
        const std::vector<double> seam = windowsIn(loopSeconds - c_AroundTheSeam, loopSeconds + c_AroundTheSeam - 0.2);
        EXPECT_GT(std::ranges::min(seam), median - 20) << "the tune's median is " << median << " dB";
        AudioManager::Stop(row.Name);
    }
}

}  // namespace
