/*
 * Plays a level into a loopback output and measures the rendered samples, so that loudness is
 * checked without a sound device. The music alone is measured first, and its loudness becomes the
 * yardstick for each boat's move and for the win.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "drive/Driver.h"
#include "platform/audio/OpenALOutput.h"
#include "scenes/harbour/LevelFile.h"

namespace {

/// Of some stretch of the mix, in decibels below full scale.
struct Levels {
    double peak = -100;
    double loudest = -100;  ///< The RMS of the loudest frame.
};

TEST(SoundMix, TheMusicIsHeardWellUnderTheEffectsAndNothingClips) {
    const auto output = OpenALOutput::OpenLoopback();
    Driver game({.level = 3, .audioOutput = output.get()});

    double heardUntil = game.GetWorld().Now();
    const auto listenUntil = [&](const std::function<bool()>& isDone) {
        Levels levels;
        const auto listen = [&] {
            const double now = game.GetWorld().Now();
            // `std::exchange` yields the time heard so far and moves it on to now, so each call
            // takes in just the sound since the last one.
            const std::vector<float> samples = output->Listen(now - std::exchange(heardUntil, now));
            double power = 0;
            for (const double sample : samples) {
                // A silent sample gives minus infinity, which `std::max` drops in favour of the
                // floor of -100.
                levels.peak = std::max(levels.peak, 20 * std::log10(std::abs(sample)));
                power += sample * sample / samples.size();
            }
            levels.loudest = std::max(levels.loudest, 10 * std::log10(power));
            return isDone();
        };
        EXPECT_TRUE(game.WaitUntil(listen, 20));
        return levels;
    };

    const Levels music = listenUntil([&] { return heardUntil > 5; });
    EXPECT_GT(music.loudest, -35);

    for (const std::string& boat : LevelFile::Read("levels/003.json").solution) {
        SCOPED_TRACE(boat);
        game.TapBoat(boat);
        const Levels move = listenUntil(GameView::IsAtRest);
        // Six decibels is about twice the amplitude.
        EXPECT_GT(move.loudest, music.loudest + 6);
        EXPECT_LT(move.peak, -2);
    }

    const Levels win = listenUntil([&] { return game.CanPress("next"); });
    EXPECT_GT(win.loudest, music.loudest + 9);
    EXPECT_LT(win.peak, -2);
}

}  // namespace
