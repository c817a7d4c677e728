/*
 * Builds and blends colours, at compile time where the inputs allow. The arithmetic runs on the
 * stored sRGB values, and nothing clamps it, so a factor outside 0 to 1 can push channels out of
 * range.
 */
#pragma once

#include <cstdint>

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Each channel is one byte of 0xRRGGBB: for 0x1B8FCB, a shift of 16 leaves 0x1B, and 27 /
        // 255 is about 0.106.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Mixed(Color other, float t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    // The white it mixes towards has this colour's own alpha, so the alpha stays as it was.
    constexpr Color Lighter(float t) const { return Mixed({1, 1, 1, a}, t); }
    constexpr Color Darker(float t) const { return Mixed({0, 0, 0, a}, t); }

    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color c_White{1, 1, 1, 1};
inline constexpr Color c_Black{0, 0, 0, 1};
inline constexpr Color c_Red{1, 0, 0, 1};
inline constexpr Color c_Clear{0, 0, 0, 0};
