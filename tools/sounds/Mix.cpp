#include "sounds/Mix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Synthesiser {

namespace {

constexpr double c_LowestHertz = 40;
constexpr float c_Inaudible = 0.002f;  ///< As a share of the peak.

/// Whatever sounds past the end plays again from the start, so the end flows into the start. The loop is then turned to
/// begin at the quietest sample shortly before the top, so that its first time round starts without a click as well.
Signal Wrapped(const Signal& signal, double seconds) {
    Signal loop(SampleCount(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) loop[i % loop.size()] += signal[i];
    constexpr double c_MostLead = 0.02;
    const auto lead = std::min(loop.size(), SampleCount(c_MostLead));
    const auto quietest = std::ranges::min_element(loop.end() - static_cast<std::ptrdiff_t>(lead), loop.end(), {},
                                                   [](float sample) { return std::abs(sample); });
    std::rotate(loop.begin(), quietest, loop.end());
    return loop;
}

Signal Trimmed(Signal signal) {
    const float threshold = c_Inaudible * Peak(signal);
    while (!signal.empty() && std::abs(signal.back()) < threshold) signal.pop_back();
    return Faded(std::move(signal), 0.0005, 0.02);
}

}  // namespace

Signal Mix(const Score& score) {
    Signal mix;
    Noise noise;
    for (const Note& note : score.notes) {
        // No player hits two notes equally hard.
        const double touch = 1 + 0.08 * noise.Next();
        Add(mix, note.instrument(note.tone, noise), note.gain * touch, SampleCount(note.start));
    }
    Add(mix, Reverberation(mix), score.room);

    Filter rumble;
    for (float& sample : mix) sample = rumble.Next(sample, c_LowestHertz).high;

    mix = score.loopSeconds > 0 ? Wrapped(mix, score.loopSeconds) : Trimmed(std::move(mix));
    const double gain = score.peak / Peak(mix);
    for (float& sample : mix) sample *= gain;
    return mix;
}

std::string ToWav(const Signal& signal) {
    constexpr int c_SampleSize = 2;
    const std::size_t dataSize = signal.size() * c_SampleSize;
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    };

    bytes += "RIFF";
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4);  // The size of the format.
    put(1, 2);   // PCM.
    put(1, 2);   // Channels.
    put(c_Rate, 4);
    put(c_Rate * c_SampleSize, 4);
    put(c_SampleSize, 2);
    put(8 * c_SampleSize, 2);
    bytes += "data";
    put(dataSize, 4);
    for (const float sample : signal) put(std::lround(sample * INT16_MAX), c_SampleSize);
    return bytes;
}

}  // namespace Synthesiser
