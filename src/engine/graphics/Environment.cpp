/*
 * Models the swell as the sum of two sine waves that differ in direction, length and period.
 * WavesAt fixes their phases for a moment, and SwellAt evaluates them at a point.
 */
#include "engine/graphics/Environment.h"

#include <cmath>

std::array<Sea::Wave, 2> Sea::WavesAt(double time) const {
    const auto wave = [&](Vec2 direction, float relativeLength, float relativePeriod) {
        // Wrapped while still a double, so that the swell stays smooth after hours of play.
        const auto turns = static_cast<float>(std::fmod(time / (wavePeriod * relativePeriod), 1.0));
        // The phase falls as time passes, which makes the crests travel along `direction`.
        return Wave{direction * (2 * c_Pi / (waveLength * relativeLength)), -2 * c_Pi * turns};
    };
    return {wave({0.28f, 0.96f}, 1, 1), wave({-0.8f, 0.6f}, 1.37f, 1.45f)};
}

Vec3 Sea::SwellAt(Vec3 position, double time) const {
    Vec3 sum = c_Zero;
    for (const Wave& wave : WavesAt(time)) {
        const float angle = glm::dot(wave.frequency, Vec2(position.x, position.z)) + wave.phase;
        // The derivative of sin(angle) along x and z.
        const Vec2 slope = wave.frequency * std::cos(angle);
        sum += Vec3(slope.x, std::sin(angle), slope.y);
    }
    // Two sines add up to at most 2, so halving keeps the height within waveHeight either way.
    return sum * (waveHeight / 2);
}
