#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Sound in memory.
struct Waveform {
    int sampleRate = 44100;
    int channels = 1;                   ///< 1 or 2.
    std::vector<std::int16_t> samples;  ///< Channels interleaved.

    /// Throws with the reason unless `bytes` are a 16-bit PCM WAV file.
    static Waveform FromWav(std::string_view bytes);

    double Duration() const { return static_cast<double>(samples.size()) / channels / sampleRate; }
};

/// A sound that can be played. Copies are cheap and share their samples.
class AudioClip {
public:
    /// No clip.
    AudioClip() = default;
    /// The asset `sounds/<name>.wav`, which is read when it is first played.
    explicit AudioClip(std::string name);
    explicit AudioClip(Waveform waveform);

    /// Null for no clip, and for a file that cannot be read, which is logged once: the game goes on without the sound.
    std::shared_ptr<const Waveform> GetWaveform() const;

private:
    struct Content {
        std::string unreadFile;
        std::shared_ptr<const Waveform> waveform;
    };

    std::shared_ptr<Content> m_Content;
};
