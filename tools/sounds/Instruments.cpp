#include "sounds/Instruments.h"

#include <algorithm>
#include <complex>
#include <map>

namespace Synthesiser {

namespace {

/// One of the ways in which a body vibrates.
struct Mode {
    double ratio;  ///< To the pitch of the note.
    double gain;
    double decay;  ///< Seconds to fall to 1/e.
};

/// A body that is set ringing and left alone for `seconds`.
Signal Ring(double hertz, double seconds, const std::vector<Mode>& modes) {
    Signal signal(SampleCount(seconds));
    for (const Mode& mode : modes) {
        if (hertz * mode.ratio > 0.4 * c_Rate) continue;
        const auto step = std::polar(std::exp(-1 / (mode.decay * c_Rate)), c_Turn * hertz * mode.ratio / c_Rate);
        std::complex<double> state = mode.gain;
        for (std::size_t i = 0; i < signal.size() && std::norm(state) > 1e-10; ++i, state *= step) {
            signal[i] += state.imag();
        }
    }
    return signal;
}

/// Rings until the first mode has died away.
Signal Strike(double hertz, double attack, const std::vector<Mode>& modes) {
    const double decay = modes.front().decay;
    return Faded(Ring(hertz, 6 * decay, modes), attack, decay);
}

/// Noise around the pitch of the note, equally loud at any pitch, shaped by `envelope(time)`.
template <class Envelope>
Signal NoiseBand(const Tone& tone, Noise& noise, double resonance, Envelope envelope) {
    Filter band(resonance);
    Filter soften;
    return Generate(tone.seconds, [&](double time) {
        const double hertz = tone.HertzAt(time);
        const double hiss = soften.Next(band.Next(noise.Next(), hertz).middle, 2 * hertz).low;
        return hiss * std::sqrt(2500 * resonance / hertz) * envelope(time);
    });
}

/// Beats `tone.hertz` times a second. Each beat is a knock at `bodyHertz` and a puff of air around `airHertz`.
Signal Beats(const Tone& tone, Noise& noise, double bodyHertz, double airHertz, double airGain) {
    Oscillator cycle;
    Filter air(1.2);
    Filter soften;
    return Generate(tone.seconds, [&](double time) {
        const double rate = tone.HertzAt(time);
        const double turn = cycle.Advance(rate) / c_Turn;
        const double knock = c_Turn * bodyHertz * turn / rate;
        const double puff = soften.Next(air.Next(noise.Next(), airHertz).middle, 2 * airHertz).low;
        const double beat = Rise(turn, 0.08) * std::exp(-4 * turn) * Rise(1 - turn, 0.2);
        return beat * (std::sin(knock) + 0.6 * std::sin(2 * knock) + 0.3 * std::sin(3 * knock) + airGain * puff);
    });
}

Signal Marimba(const Tone& tone, Noise&) {
    const double decay = 0.22 * std::sqrt(440 / tone.hertz);
    return Strike(tone.hertz, 0.002, {{1, 1, decay}, {4, 0.3, decay / 5}, {9.9, 0.07, decay / 16}});
}

/// A marimba bar with a hand on it.
Signal Muted(const Tone& tone, Noise&) {
    return Strike(tone.hertz, 0.002, {{1, 1, 0.04}, {2, 0.12, 0.02}, {4, 0.2, 0.009}});
}

Signal Chime(const Tone& tone, Noise&) {
    return Strike(tone.hertz, 0.001, {{1, 0.7, 0.13}, {1.004, 0.3, 0.1}, {2.76, 0.16, 0.04}, {5.4, 0.04, 0.015}});
}

/// A steel drum. Its octave is two modes that start opposed, so it blooms just after the stroke.
Signal Pan(const Tone& tone, Noise&) {
    return Strike(tone.hertz, 0.004,
                  {{1, 0.9, 0.26}, {2, 0.5, 0.18}, {2.006, -0.35, 0.05}, {3.01, 0.16, 0.1}, {4.02, 0.05, 0.05}});
}

Signal Block(const Tone& tone, Noise&) {
    return Strike(tone.hertz, 0.0007, {{1, 1, 0.016}, {1.58, 0.45, 0.01}, {2.71, 0.3, 0.006}, {4.3, 0.12, 0.003}});
}

/// A nylon string, plucked near its end and damped when the note is over.
Signal Pluck(const Tone& tone, Noise&) {
    constexpr double c_Damping = 0.09;
    std::vector<Mode> modes;
    for (double n = 1; n <= 10; ++n) {
        modes.push_back({n, std::sin(0.18 * std::numbers::pi * n) / std::pow(n, 1.4), 0.7 / std::pow(n, 1.1)});
    }
    return Faded(Ring(tone.hertz, tone.seconds + c_Damping, modes), 0.003, c_Damping);
}

/// Strong in overtones, which are all that a phone's speaker gives of it.
Signal Bass(const Tone& tone, Noise&) {
    const std::vector<Mode> modes{{1, 0.8, 0.6}, {2, 0.55, 0.35}, {3, 0.28, 0.2}, {4, 0.14, 0.12}, {5, 0.06, 0.08}};
    return Faded(Ring(tone.hertz, tone.seconds + 0.04, modes), 0.008, 0.09);
}

/// A clay flute, whose vibrato sets in on long notes.
Signal Flute(const Tone& tone, Noise& noise) {
    Oscillator pipe;
    Filter breath(6);
    const auto blow = [&](double time) {
        const double vibrato = Rise(time - 0.15, 0.4) * std::sin(c_Turn * 5 * time);
        const double hertz = tone.HertzAt(time) * (1 + 0.005 * vibrato - 0.012 * std::exp(-time / 0.03));
        const double phase = pipe.Advance(hertz);
        const double wave = std::sin(phase) + 0.14 * std::sin(2 * phase) + 0.07 * std::sin(3 * phase);
        const double strength = (0.55 + 0.25 * std::exp(-time / 0.5)) * (1 + 0.08 * vibrato);
        return strength * (wave + 0.2 * breath.Next(noise.Next(), 2 * hertz).middle);
    };
    return Faded(Generate(tone.seconds + 0.05, blow), 0.04, 0.1);
}

/// A toy horn: a reed that scoops up to its pitch, behind a small bell.
Signal Horn(const Tone& tone, Noise&) {
    Oscillator reed;
    Filter bell(1.5);
    const auto blow = [&](double time) {
        const double hertz = tone.HertzAt(time) * (1 - 0.07 * std::exp(-time / 0.015));
        const double phase = reed.Advance(hertz);
        double wave = 0;
        for (int n = 1; n <= 10 && n * hertz < 0.4 * c_Rate; ++n) wave += std::sin(n * phase) / (n % 2 ? n : 1.6 * n);
        return 0.6 * bell.Next(wave, 600 + 900 * Rise(time, 0.04)).low;
    };
    return Faded(Generate(tone.seconds + 0.02, blow), 0.012, 0.04);
}

/// A skin that starts tight and slackens.
Signal Drum(const Tone& tone, Noise&) {
    Oscillator skin;
    const auto hit = [&](double time) {
        const double phase = skin.Advance(tone.hertz * (1 + 0.7 * std::exp(-time / 0.015)));
        return std::sin(phase) * std::exp(-time / 0.055) + 0.3 * std::sin(2 * phase) * std::exp(-time / 0.025);
    };
    return Faded(Generate(0.3, hit), 0.002, 0.06);
}

/// Sounds like water when it glides upwards.
Signal Bubble(const Tone& tone, Noise&) {
    Oscillator air;
    const auto burst = [&](double time) { return air.Next(tone.HertzAt(time)) * std::exp(-2.5 * time / tone.seconds); };
    return Faded(Generate(tone.seconds, burst), 0.003, tone.seconds / 3);
}

Signal Shaker(const Tone& tone, Noise& noise) {
    const auto shake = [](double time) { return std::exp(-time / 0.025); };
    return Faded(NoiseBand({tone.hertz, tone.hertz, 0.12}, noise, 1.6, shake), 0.012, 0.03);
}

/// Noise that starts at once and dies away over the note: a splash, a crack, a puff.
Signal Burst(const Tone& tone, Noise& noise) {
    const auto fall = [&](double time) { return std::exp(-3.5 * time / tone.seconds); };
    return Faded(NoiseBand(tone, noise, 1, fall), tone.seconds / 40, tone.seconds / 3);
}

/// Noise that swells and ebbs: a wake, a cloth, a gust.
Signal Swish(const Tone& tone, Noise& noise) {
    return Faded(NoiseBand(tone, noise, 1.8, [](double) { return 1; }), 0.3 * tone.seconds, 0.7 * tone.seconds);
}

Signal Motor(const Tone& tone, Noise& noise) {
    return Faded(Beats(tone, noise, 131, 600, 3), 0.03, 0.7 * tone.seconds);
}

Signal Rotor(const Tone& tone, Noise& noise) {
    return Faded(Beats(tone, noise, 98, 900, 9), 0.15 * tone.seconds, 0.5 * tone.seconds);
}

}  // namespace

Instrument FindInstrument(std::string_view name) {
    static const std::map<std::string_view, Instrument> s_Instruments{
        {"marimba", Marimba}, {"muted", Muted}, {"chime", Chime},   {"pan", Pan},
        {"block", Block},     {"pluck", Pluck}, {"bass", Bass},     {"flute", Flute},
        {"horn", Horn},       {"drum", Drum},   {"bubble", Bubble}, {"shaker", Shaker},
        {"burst", Burst},     {"swish", Swish}, {"motor", Motor},   {"rotor", Rotor},
    };
    const auto found = s_Instruments.find(name);
    return found == s_Instruments.end() ? nullptr : found->second;
}

}  // namespace Synthesiser
