#include "engine/graphics/RipplePattern.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/Random.h"

namespace {

constexpr int c_Size = 256;
constexpr float c_Turn = 2 * c_Pi;

/// One point in each cell of a square grid that wraps round.
class Scatter {
public:
    Scatter(int cells, std::uint64_t seed) : m_Cells(cells) {
        Random random(seed);
        for (int i = 0; i < cells * cells; ++i)
            m_Points.push_back({random.Range(0.1f, 0.9f), random.Range(0.1f, 0.9f)});
    }

    /// The way to `uv` from the points of the nine cells about it, in cells.
    std::array<Vec2, 9> OffsetsTo(Vec2 uv) const {
        const Vec2 place = glm::fract(uv) * static_cast<float>(m_Cells);
        std::array<Vec2, 9> offsets;
        for (int i = 0; i < 9; ++i) {
            const Int2 cell = Int2(place) + Int2(i % 3 - 1, i / 3 - 1);
            const Int2 wrapped = (cell + m_Cells) % m_Cells;
            offsets[i] = place - Vec2(cell) - m_Points[wrapped.y * m_Cells + wrapped.x];
        }
        return offsets;
    }

private:
    int m_Cells;
    std::vector<Vec2> m_Points;
};

/// Repeats over the texture as long as `cycles` is whole.
float Wave(Vec2 uv, Vec2 cycles, float phase) { return std::sin(c_Turn * glm::dot(uv, cycles) + phase); }

/// Bright where no one point is clearly the nearest.
float Net(const Scatter& points, Vec2 uv) {
    const Vec2 warp(Wave(uv, {2, 5}, 1) + Wave(uv, {-7, 4}, 0) / 2, Wave(uv, {5, -1}, 2) + Wave(uv, {6, 7}, 4) / 2);
    float strongest = 0;
    float total = 0;
    for (const Vec2 offset : points.OffsetsTo(uv + warp * 0.012f)) {
        const float pull = std::exp(-11 * glm::length(offset));
        strongest = std::max(strongest, pull);
        total += pull;
    }
    return (1 - strongest / total) / 0.66f;
}

float Patches(Vec2 uv) {
    return 0.5f + 0.16f * (Wave(uv, {1, 2}, 0) + Wave(uv, {2, -1}, 2)) +
           0.1f * (Wave(uv, {3, 1}, 5) + Wave(uv, {-2, 3}, 1));
}

/// A short wavy stroke with tapering ends at each point.
float Wavelets(const Scatter& points, Vec2 uv) {
    float brightest = 0;
    for (const Vec2 offset : points.OffsetsTo(uv)) {
        const float along = offset.x / 0.2f;
        const float across = std::abs(offset.y - 0.022f * std::sin(along * 4));
        brightest = std::max(brightest, SmoothStep((0.027f * (1 - along * along) - across) / 0.022f));
    }
    return brightest;
}

}  // namespace

TexturePtr MakeRipplePattern() {
    const Scatter netPoints(6, 1);
    const Scatter waveletPoints(4, 2);
    auto texture = std::make_shared<Texture>(Int2(c_Size));
    texture->m_Repeats = true;
    const auto pixels = texture->Edit();
    for (int i = 0; i < c_Size * c_Size; ++i) {
        const Vec2 uv = Vec2(i % c_Size, i / c_Size) / static_cast<float>(c_Size);
        pixels[i] = Pixel::From({Net(netPoints, uv), Patches(uv), Wavelets(waveletPoints, uv)});
    }
    return texture;
}
