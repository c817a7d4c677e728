#pragma once

#include <array>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

/// A lit surface shows its colour times (ambient + sun).
struct Lighting {
    Vec3 sunDirection{0.42f, -0.82f, 0.38f};  ///< The way the light travels; of any length.
    Color sun{0.46f, 0.42f, 0.33f};
    Color sky{0.62f, 0.65f, 0.72f};     ///< Ambient light on what faces up.
    Color ground{0.44f, 0.47f, 0.56f};  ///< Ambient light on what faces down.
};

/// The colours and the swell of the water at height 0. It is drawn flat: the swell shows in its shading and in what
/// rides it.
struct Sea {
    /// Its height is sin(dot(frequency, (x, z)) + phase).
    struct Wave {
        Vec2 frequency;
        float phase;
    };

    Color shallow = Color::Hex(0x49CBE3);
    Color deep = Color::Hex(0x1B8FCB);
    float shallowZ = 10;  ///< The colour runs from shallow to deep between these two world positions.
    float deepZ = -15;
    Color glint = c_White;  ///< Of ripples and sparkles; its alpha is their strength.
    float rippleSize = 9;   ///< World units after which the pattern of ripples repeats.
    float waveHeight = 0.04f;
    float waveLength = 7;
    float wavePeriod = 3.6f;  ///< Seconds.

    std::array<Wave, 2> WavesAt(double time) const;
    /// The swell's height over a point in y, and its slopes along x and z in the other two.
    Vec3 SwellAt(Vec3 position, double time) const;
};

struct Environment {
    Lighting lighting;
    Sea sea;
};
