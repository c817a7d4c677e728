#pragma once

#include <cstdint>
#include <initializer_list>

/// A set of the 32 layers that objects can be on. Cameras and rays each take one.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<int> layers) {
        for (const int layer : layers) m_Bits |= 1u << layer;
    }
    static constexpr LayerMask Everything() { return LayerMask().Inverted(); }

    constexpr bool Contains(int layer) const { return (m_Bits >> layer) & 1; }
    constexpr LayerMask Inverted() const {
        LayerMask inverted;
        inverted.m_Bits = ~m_Bits;
        return inverted;
    }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    std::uint32_t m_Bits = 0;
};
