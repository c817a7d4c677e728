/*
 * Works on whole clips as sample vectors, apart from the filter, which takes one sample at a time
 * and carries its state between calls. The reverberation pads the dry sound, sums six parallel
 * echo lines of it, then smears the sum through two diffusers in series.
 */
#include "sounds/Signal.h"

#include <algorithm>

namespace Synthesiser {

namespace {

constexpr double c_ReverberationTime = 1.1;  ///< Seconds to fall by 60 dB.

/// Repeats `input` every `delay` samples, softer and duller each time.
Signal Echoes(const Signal& input, std::size_t delay) {
    // A gain of 0.001 is 60 dB down, so every line decays at the same rate whatever its delay: 587
    // samples give about 0.86 a pass, 1063 about 0.76.
    const double feedback = std::pow(0.001, delay / (c_ReverberationTime * c_Rate));
    Signal output(input.size());
    double dulled = 0;
    for (std::size_t i = delay; i < output.size(); ++i) {
        dulled += 0.6 * (input[i - delay] + feedback * output[i - delay] - dulled);
        output[i] = dulled;
    }
    return output;
}

/// Smears `input` in time and leaves its spectrum as it is.
Signal Diffused(const Signal& input, std::size_t delay) {
    constexpr float c_Gain = 0.6f;
    Signal output(input.size());
    for (std::size_t i = 0; i < output.size(); ++i) {
        // The first `delay` samples have no past to read, and `i - delay` would wrap round.
        output[i] = -c_Gain * input[i] + (i < delay ? 0 : input[i - delay] + c_Gain * output[i - delay]);
    }
    return output;
}

}  // namespace

void Add(Signal& target, const Signal& source, double gain, std::size_t start) {
    target.resize(std::max(target.size(), start + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) target[start + i] += gain * source[i];
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Rise(double time, double seconds) {
    const double x = std::clamp(time / seconds, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

Signal Faded(Signal signal, double attack, double release) {
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= Rise(i, attack * c_Rate) * Rise(signal.size() - 1 - i, release * c_Rate);
    }
    return signal;
}

Filter::Bands Filter::Next(double input, double hertz) {
    // The tangent runs to infinity at half the sample rate, so the cap holds the frequency to
    // 10800 Hz.
    const double step = std::tan(std::numbers::pi * std::min(hertz / c_Rate, 0.45));
    const double high = (input - (m_Damping + step) * m_Middle - m_Low) / (1 + step * (m_Damping + step));
    const double middle = m_Middle + step * high;
    const double low = m_Low + step * middle;
    // Both states must be updated after the bands are worked out, since those need the old values.
    m_Middle = middle + step * high;
    m_Low = low + step * middle;
    return {low, m_Damping * middle, high};
}

Signal Reverberation(const Signal& dry) {
    Signal padded = dry;
    // Echoes returns as many samples as it gets, so without this silence the tail would be cut
    // off.
    padded.resize(dry.size() + SampleCount(c_ReverberationTime));
    Signal wet;
    // Together these favour no note of C major by more than 4 dB. Evenly spaced delays boom on one.
    for (const std::size_t delay : {587, 659, 811, 853, 937, 1063}) Add(wet, Echoes(padded, delay), 1.0 / 6);
    return Diffused(Diffused(wet, 127), 41);
}

}  // namespace Synthesiser
