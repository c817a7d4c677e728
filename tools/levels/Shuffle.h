#pragma once

#include <utility>
#include <vector>

#include "engine/base/Random.h"

/// Unlike the standard library's, this gives the same order with every compiler.
template <class T>
void Shuffle(std::vector<T>& list, Random& random) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[count - 1], list[random.Range(0, count)]);
    }
}
