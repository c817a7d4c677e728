#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

/// Seeded random numbers that are the same with every compiler and on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_State(seed) {}

    std::uint64_t Bits();
    /// From 0 up to but not including 1.
    float Unit();
    /// From `low` up to but not including `high`; `low` when that leaves nothing.
    int Range(int low, int high);
    float Range(float low, float high);
    Vec3 InUnitSphere();
    /// Of any hue, saturation and value.
    Color AnyColor();

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t m_State;
};
