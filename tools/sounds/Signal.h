#pragma once

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace Synthesiser {

/// Samples a second. These soft sounds have next to nothing above 10 kHz.
constexpr int c_Rate = 24000;
constexpr double c_Turn = 2 * std::numbers::pi;

/// Mono sound, nominally from -1 to 1.
using Signal = std::vector<float>;

inline std::size_t SampleCount(double seconds) { return std::lround(seconds * c_Rate); }

/// Calls `valueAt(time)` once for each sample, in order.
template <class Function>
Signal Generate(double seconds, Function valueAt) {
    Signal signal(SampleCount(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] = valueAt(static_cast<double>(i) / c_Rate);
    return signal;
}

/// Mixes `source` into `target` from the sample `start` on, and lengthens `target` if need be.
void Add(Signal& target, const Signal& source, double gain = 1, std::size_t start = 0);
float Peak(const Signal& signal);

/// Goes smoothly from 0 to 1 as `time` goes from 0 to `seconds`.
double Rise(double time, double seconds);
/// Fades the start in and the end out, over so many seconds each.
Signal Faded(Signal signal, double attack, double release);

/// A sine whose pitch may change from one sample to the next.
class Oscillator {
public:
    /// The phase in radians.
    double Advance(double hertz) { return m_Phase = std::fmod(m_Phase + c_Turn * hertz / c_Rate, c_Turn); }
    double Next(double hertz) { return std::sin(Advance(hertz)); }

private:
    double m_Phase = 0;
};

/// White noise, the same on every machine.
class Noise {
public:
    double Next() { return 2.0 * m_Engine() / std::minstd_rand::max() - 1; }

private:
    std::minstd_rand m_Engine;
};

/// A two-pole filter that stays stable while its frequency sweeps.
class Filter {
public:
    struct Bands {
        double low, middle, high;
    };

    /// A higher `resonance` narrows the middle band.
    explicit Filter(double resonance = 0.7) : m_Damping(1 / resonance) {}

    Bands Next(double input, double hertz);

private:
    double m_Damping;
    double m_Middle = 0;
    double m_Low = 0;
};

/// The echoes alone of `dry` in a small wooden room.
Signal Reverberation(const Signal& dry);

}  // namespace Synthesiser
