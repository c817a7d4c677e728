#pragma once

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

/// Lists of pairs used as small ordered maps. A key may occur more than once, and a lookup finds the first.
namespace GenericExtensions::TupleListExtensions {

template <class K, class V>
using Pairs = std::vector<std::pair<K, V>>;
template <class K, class V>
using Groups = Pairs<K, std::vector<V>>;
/// Takes its type from the list, so that a literal will do for a key.
template <class K>
using Key = const std::type_identity_t<K>&;

template <class K, class V>
auto Find(const Pairs<K, V>& pairs, Key<K> key) {
    return std::ranges::find(pairs, key, &std::pair<K, V>::first);
}

/// Sets `value` to `V{}` when the key is missing.
template <class K, class V>
bool TryGetValue(const Pairs<K, V>& pairs, Key<K> key, V& value) {
    const auto pair = Find(pairs, key);
    value = pair == pairs.end() ? V{} : pair->second;
    return pair != pairs.end();
}

template <class K, class V>
V GetValue(const Pairs<K, V>& pairs, Key<K> key) {
    V value{};
    TryGetValue(pairs, key, value);
    return value;
}

template <class K, class V>
bool Contains(const Pairs<K, V>& pairs, Key<K> key) {
    return Find(pairs, key) != pairs.end();
}

/// Any of the keys.
template <class K, class V>
bool Contains(const Pairs<K, V>& pairs, const std::vector<K>& keys) {
    return std::ranges::any_of(keys, [&](const K& key) { return Contains(pairs, key); });
}

/// Any of the keys.
template <class K, class V>
bool Contains(const Groups<K, V>& groups, const std::unordered_set<K>& keys) {
    return std::ranges::any_of(groups, [&](const auto& group) { return keys.contains(group.first); });
}

/// Any of the elements.
template <class T>
bool Contains(const std::unordered_set<T>& set, const std::vector<T>& elements) {
    return std::ranges::any_of(elements, [&](const T& element) { return set.contains(element); });
}

/// Removes only the last pair with that key.
template <class K, class V>
void RemoveKey(Pairs<K, V>& pairs, Key<K> key) {
    const auto last = std::ranges::find(pairs.rbegin(), pairs.rend(), key, &std::pair<K, V>::first);
    if (last != pairs.rend()) pairs.erase(std::prev(last.base()));
}

template <class K, class V>
int Count(const std::pair<K, std::vector<V>>& group) {
    return static_cast<int>(group.second.size());
}

template <class K, class V>
int Count(const Groups<K, V>& groups, Key<K> key) {
    const auto group = Find(groups, key);
    return group == groups.end() ? 0 : Count(*group);
}

template <class K, class V>
int CountsSum(const Groups<K, V>& groups) {
    int sum = 0;
    for (const auto& group : groups) sum += Count(group);
    return sum;
}

template <class K, class V>
std::vector<K> GetKeys(const Groups<K, V>& groups) {
    std::vector<K> keys;
    for (const auto& group : groups) keys.push_back(group.first);
    return keys;
}

/// All the values, group by group.
template <class K, class V>
std::vector<V> ToList(const Groups<K, V>& groups) {
    std::vector<V> all;
    for (const auto& [key, values] : groups) all.insert(all.end(), values.begin(), values.end());
    return all;
}

template <class Map>
Pairs<typename Map::key_type, typename Map::mapped_type> ToList(const Map& map) {
    return {map.begin(), map.end()};
}

template <class T>
void AddRange(std::unordered_set<T>& set, const std::vector<T>& elements) {
    set.insert(elements.begin(), elements.end());
}

}  // namespace GenericExtensions::TupleListExtensions
