/*
 * Every number here comes from Bits, which advances the one 64-bit state by a constant and
 * scrambles a copy of it. The same seed and the same order of calls therefore give the same
 * values, and an added call shifts all that follow.
 */
#include "engine/base/Random.h"

#include <cmath>

// SplitMix64.
std::uint64_t Random::Bits() {
    std::uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

// Keeps 24 bits, as many as a float holds exactly, so the largest result is just below 1 and can't
// round up to it.
float Random::Unit() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }

int Random::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, because the span from a very low to a very high int doesn't fit in an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() % span));
}

float Random::Range(float low, float high) { return Lerp(low, high, Unit()); }

Vec3 Random::InUnitSphere() {
    while (true) {
        // Braces fix the order of the three draws from left to right. Points of the cube outside
        // the sphere are drawn again, which keeps the spread even but makes the number of draws
        // vary.
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Color Random::AnyColor() {
    const float hue = Unit() * 6;
    const float saturation = Unit();
    const float value = Unit();
    // The offsets place the three channels a third of the hue circle apart. At hue 0 and full
    // saturation, offset 0 gives 1 and offsets 4 and 2 give 0, which is red.
    const auto channel = [&](float offset) {
        const float pure = Clamp01(std::abs(std::fmod(hue + offset, 6.f) - 3) - 1);
        return value * Lerp(1.f, pure, saturation);
    };
    return {channel(0), channel(4), channel(2), 1};
}
