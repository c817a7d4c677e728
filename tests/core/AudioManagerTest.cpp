/*
 * Plays sine tones through a loopback output and tells from the recorded samples which of them
 * sounded. The fixture gives its clips different pitches, so the level at one frequency answers
 * for one clip even when several overlap. Requests go through static calls of AudioManager, while
 * Listen takes sound from the output and advances the world in equal steps. How far a clip has got
 * therefore follows from the lengths passed to Listen.
 */
#include "core/AudioManager.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/audio/Audio.h"
#include "platform/audio/OpenALOutput.h"
#include "support/CapturedLog.h"
#include "support/TestWorld.h"

namespace {

using Kestrune::Core::AudioManager;

// Multiples of 100 Hz, as are the pitched variants 800, 1200 and 2000 used below, complete whole
// cycles in 0.1 s, so a steady tone adds next to nothing to the level measured at another.
constexpr float c_Bell = 1000, c_Horn = 1500, c_Tune = 400, c_OtherTune = 600;
constexpr float c_Audible = 0.05f, c_Silent = 0.005f;

/// A tone that sounds for the first `sounding` seconds of the clip.
AudioClip Tone(float hertz, float seconds, float sounding = 99) {
    Waveform waveform;
    waveform.samples.resize(std::lround(seconds * waveform.sampleRate));
    for (std::size_t i = 0; i < waveform.samples.size() && i < sounding * waveform.sampleRate; ++i) {
        waveform.samples[i] = std::lround(8000 * std::sin(2 * M_PI * hertz * i / waveform.sampleRate));
    }
    return AudioClip(waveform);
}

/// A stretch of what came out of the speakers.
struct Recording {
    std::vector<float> samples;

    /// The amplitude of one frequency, in the left (0) or right (1) channel.
    float Level(float hertz, int channel = 0) const {
        // Correlating with both sine and cosine makes the result independent of phase. A sine of
        // amplitude A sums to about A * frames / 2, which the factor 2 / frames turns back into A.
        double sine = 0, cosine = 0;
        const std::size_t frames = samples.size() / 2;
        for (std::size_t i = 0; i < frames; ++i) {
            const double angle = 2 * M_PI * hertz * i / OpenALOutput::c_LoopbackRate;
            sine += samples[2 * i + channel] * std::sin(angle);
            cosine += samples[2 * i + channel] * std::cos(angle);
        }
        return 2 * std::hypot(sine, cosine) / frames;
    }
};

struct Sound : testing::Test {
    Sound() {
        AudioManager::SetSoundOn(true);
        AudioManager::SetMusicOn(true);
        world.Run(0.1f);
    }

    Recording Listen(float seconds = 0.1f) {
        Recording recording;
        for (long frame = std::lround(seconds / world.m_StepTime); frame > 0; --frame) {
            std::ranges::copy(output->Listen(world.m_StepTime), std::back_inserter(recording.samples));
            world.RunFrames();
        }
        return recording;
    }

    // Declared before the world that is given its address: members are destroyed in reverse order,
    // so the output outlives the world.
    std::unique_ptr<OpenALOutput> output = OpenALOutput::OpenLoopback();
    TestWorld world{{.audioOutput = output.get()}};
    AudioManager& manager = world.Make<AudioManager>([](AudioManager& audio) {
        // Tune is silent for the last 0.7 s of its 1 s pass, so a recording shows whether it ran
        // on or began again.
        audio.m_AudioClips = {{"Bell", Tone(c_Bell, 0.3f)},
                              {"Horn", Tone(c_Horn, 0.3f)},
                              {"Tune", Tone(c_Tune, 1, 0.3f), true},
                              {"OtherTune", Tone(c_OtherTune, 0.5f), true}};
    });
};

TEST_F(Sound, AOneShotIsHeardAtItsPitchAndVolumeAndNotWithSoundOff) {
    AudioManager::PlayOneShot("Bell", 2.f, 0.5f);
    const Recording high = Listen();
    EXPECT_LT(high.Level(c_Bell), c_Silent);
    // At double pitch the 0.3 s clip lasts 0.15 s, so it runs out here before the plain one is
    // measured.
    Listen();

    AudioManager::PlayOneShot("Bell");
    const float plain = Listen().Level(c_Bell);
    EXPECT_GT(plain, c_Audible);
    EXPECT_NEAR(high.Level(2 * c_Bell) / plain, 0.5f, 0.05f);

    AudioManager::SetSoundOn(false);
    AudioManager::PlayOneShot("Horn");
    AudioManager::Play("Tune", true);
    // Bell has 0.2 s left at this point, so its silence shows that switching sound off also cuts
    // what is already playing.
    const Recording muted = Listen();
    EXPECT_LT(muted.Level(c_Bell) + muted.Level(c_Horn), c_Silent);
    EXPECT_GT(muted.Level(c_Tune), c_Audible);
}

TEST_F(Sound, OneShotsOfAClipOverlapButNotWithinTheGap) {
    CapturedLog log;
    AudioManager::PlayOneShot("Bell");
    AudioManager::PlayOneShot("Horn");
    AudioManager::PlayOneShot("No such clip");
    AudioManager::Stop("No such clip");
    EXPECT_EQ(log.Take("No sound is named \"No such clip\""), 1) << "an unknown name is a fault, told once";
    // Due 0.03 s after the first Bell, this one falls within the gap and is dropped; the one due
    // at 0.07 s is past it. Their pitches, 1200 and 800 Hz, tell them apart.
    AudioManager::PlayOneShotDelayed("Bell", 0.03f, 1.2f);
    AudioManager::PlayOneShotDelayed("Bell", 0.07f, 0.8f);
    EXPECT_LT(Listen(0.05f).Level(0.8f * c_Bell), c_Silent);
    const Recording heard = Listen();
    for (const float hertz : {c_Bell, c_Horn, 0.8f * c_Bell}) EXPECT_GT(heard.Level(hertz), c_Audible) << hertz;
    EXPECT_LT(heard.Level(1.2f * c_Bell), c_Silent);
}

TEST_F(Sound, MusicReplacesMusicAndRestartsOnlyWhenSwitchedOn) {
    AudioManager::Play("OtherTune", true);
    AudioManager::Play("Tune", true);
    AudioManager::Play("Horn", false);
    const Recording opening = Listen(0.3f);
    EXPECT_GT(opening.Level(c_Tune), c_Audible);
    EXPECT_LT(opening.Level(c_OtherTune), c_Silent);

    // Asking for the music that is playing does not restart it: 0.3 s into the pass, the next 0.7
    // s are its silent tail.
    AudioManager::Play("Tune", false);
    EXPECT_LT(Listen(0.7f).Level(c_Tune), c_Silent);
    EXPECT_GT(Listen().Level(c_Tune), c_Audible);

    AudioManager::SetMusicOn(false);
    EXPECT_LT(Listen().Level(c_Tune), c_Silent);
    Listen(0.3f);
    // Had the tune run on unheard, it would now be 0.5 s into its pass and silent, so hearing it
    // below means that it began again.
    AudioManager::SetMusicOn(true);
    EXPECT_GT(Listen().Level(c_Tune), c_Audible);

    AudioManager::Stop("Tune");
    AudioManager::SetMusicOn(true);
    EXPECT_LT(Listen().Level(c_Tune), c_Silent);
}

TEST_F(Sound, ALoopStoppedOnEndFinishesItsPass) {
    AudioManager::Play("OtherTune", true);
    // Leaves the loop 0.1 s into its second 0.5 s pass, which still plays at 0.9 s and has ended
    // by 1.02 s.
    Listen(0.6f);
    AudioManager::StopOnEnd("OtherTune");
    EXPECT_GT(Listen(0.3f).Level(c_OtherTune), c_Audible);
    EXPECT_TRUE(AudioManager::IsPlaying("OtherTune"));
    Listen(0.12f);
    EXPECT_FALSE(AudioManager::IsPlaying("OtherTune"));
    EXPECT_LT(Listen().Level(c_OtherTune), c_Silent);
}

TEST_F(Sound, StandsStillWithoutFocusAndWhilePaused) {
    AudioManager::PlayOneShot("Horn");
    Listen(0.4f);
    AudioManager::PlayOneShot("Bell");
    world.SetFocus(false);
    // The wait is longer than the 0.3 s clip, so Bell can be heard after the pause only if its
    // position stood still.
    EXPECT_LT(Listen(0.5f).Level(c_Bell), c_Silent);
    manager.PauseAll(true);
    world.SetFocus(true);
    AudioManager::Play("Tune", true);
    const Recording paused = Listen(0.5f);
    EXPECT_LT(paused.Level(c_Bell) + paused.Level(c_Tune), c_Silent);
    EXPECT_TRUE(AudioManager::IsPlaying("Bell"));

    manager.PauseAll(false);
    const Recording resumed = Listen();
    EXPECT_GT(std::min(resumed.Level(c_Bell), resumed.Level(c_Tune)), c_Audible);
    EXPECT_LT(resumed.Level(c_Horn), c_Silent);
}

TEST_F(Sound, ASpatialSoundComesFromItsSide) {
    world.GetAudio().SetListener(world.Create("Ears"));
    manager.Object().SetPosition(c_Right);
    AudioManager::PlayOneShot("Bell", {}, {}, 1.f);
    AudioManager::PlayOneShot("Horn");
    const Recording heard = Listen();
    EXPECT_GT(heard.Level(c_Bell, 1), 3 * heard.Level(c_Bell, 0));
    EXPECT_NEAR(heard.Level(c_Horn, 1), heard.Level(c_Horn, 0), c_Silent);
}

}  // namespace
