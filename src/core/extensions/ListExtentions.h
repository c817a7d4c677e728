#pragma once

#include <unordered_set>
#include <vector>

namespace GenericExtensions::ListExtentions {

/// Removes every occurrence of every one of `items`. The rest keep their order.
template <class T>
void RemoveItems(std::vector<T>& list, const std::vector<T>& items) {
    const std::unordered_set<T> unwanted(items.begin(), items.end());
    std::erase_if(list, [&](const T& element) { return unwanted.contains(element); });
}

}  // namespace GenericExtensions::ListExtentions
