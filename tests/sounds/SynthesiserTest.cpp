/*
 * Checks how a written score becomes notes, how mistakes in it are reported and how the mixed
 * sound joins up when it loops. The first two tests stop at `Score::Parse`; the last goes on
 * through the mix and the WAV format to the samples.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "sounds/Mix.h"

namespace {

using namespace Synthesiser;

TEST(Synthesiser, ReadsPitchesTimesAndGains) {
    const Score score = Score::Parse(
        "step 0.5\n"
        "swing 0.2\n"
        "loop 2\n"
        "let fifth A3+E4\n"
        "voice flute 0.4 A4 Bb4>880 - . fifth? -\n"
        "# Between the lines of a voice.\n"
        "  . - |\n");
    // A step lasts 0.5 s and swing delays every second one by 0.2 of that, or 0.1 s. So Bb4 starts
    // at 0.6 and, held for one more step, ends at 1.6. The notes of a chord start 0.01 s apart,
    // and the question mark lowers the gain from 0.4 to 0.22.
    const struct {
        double start, seconds, hertz, endHertz, gain;
    } bar[] = {
        {0, 0.6, 440, 440, 0.4}, {0.6, 1, 466.16, 880, 0.4}, {2, 1, 220, 220, 0.22}, {2.01, 1, 329.63, 329.63, 0.22}};

    EXPECT_EQ(score.loopSeconds, 8);
    ASSERT_EQ(score.notes.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const Note& note = score.notes[i];
        const auto& expected = bar[i % 4];
        // The integer division gives the bar, and a bar of 8 steps lasts 4 s: note 5 is note 1 of
        // the second bar, 4 s later.
        EXPECT_NEAR(note.start, expected.start + i / 4 * 4, 0.01);
        EXPECT_NEAR(note.tone.seconds, expected.seconds, 0.01);
        EXPECT_NEAR(note.tone.hertz, expected.hertz, 0.01);
        EXPECT_NEAR(note.tone.endHertz, expected.endHertz, 0.01);
        EXPECT_NEAR(note.gain, expected.gain, 0.01);
    }
}

TEST(Synthesiser, NamesTheLineOfAMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"voice kazoo 1 C4", "line 1: \"kazoo\" is not an instrument"},
        {"voice pan 1\n  C4 H4", "line 2: \"H4\" is neither"},
        {"voice pan 1\n\n  C4 . . |", "line 3: \"|\" comes 3 steps into a bar"},
        {"step 0", "line 1: \"0\" is not a number"},
        {"let round C4 round\nvoice pan 1 round", "line 2: \"round\" is neither"},
        {"loop 1\nvoice pan 1 C4 . .\nvoice bass 1 C2", "line 3: the voice above has 3 steps of 8"},
        {"room 1 C4", "line 1: \"C4\" belongs to no voice"},
        {"voice pan 1 . .", "no notes"},
    };
    // Blank lines count towards the line number. A voice that is too short is noticed at the next
    // voice, so that line is the one named.
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Score::Parse(text); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)));
    }
}

TEST(Synthesiser, ANoteRingsOnInTuneAcrossTheSeamOfALoop) {
    // The note starts on the last of 8 steps, at 0.7 s of 0.8, so most of its sound has to carry
    // over to the start of the loop.
    const Waveform loop = Waveform::FromWav(ToWav(Mix(Score::Parse("loop 1\nvoice marimba 1 . . . . . . . A3"))));
    EXPECT_DOUBLE_EQ(loop.Duration(), 0.8);

    // 0.05 s on either side of the seam.
    const int half = loop.sampleRate / 20;
    std::vector<int> seam(loop.samples.end() - half, loop.samples.end());
    seam.insert(seam.end(), loop.samples.begin(), loop.samples.begin() + half);
    int cycles = 0;
    for (std::size_t i = 2; i < seam.size(); ++i) {
        // Each upward crossing of zero is one cycle. A3 has 220 Hz, which makes 22 cycles in 0.1
        // s.
        cycles += seam[i - 1] < 0 && seam[i] >= 0;
        // This is the change in slope between neighbouring samples. It stays small in a smooth
        // wave and jumps where the two ends don't meet.
        ASSERT_LT(std::abs(seam[i] - 2 * seam[i - 1] + seam[i - 2]), 300) << "A click at sample " << i;
    }
    EXPECT_NEAR(cycles, 22, 1);
}

}  // namespace
