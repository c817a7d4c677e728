#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class AnalyticsValue;
struct AnalyticsEntry;

/// A map from text to value that keeps its keys in the order in which they came: `{{"level", 3}, {"mode", "hard"}}`.
class AnalyticsData {
public:
    AnalyticsData() = default;
    AnalyticsData(std::initializer_list<AnalyticsEntry> entries);

    /// A key that is already there keeps its place.
    void Set(std::string key, AnalyticsValue value);
    bool Contains(std::string_view key) const;
    const std::vector<AnalyticsEntry>& Entries() const { return m_Entries; }

private:
    std::vector<AnalyticsEntry> m_Entries;
};

/// Nothing, a flag, a number, a text, a list or a map.
class AnalyticsValue {
public:
    using List = std::vector<AnalyticsValue>;
    using Content = std::variant<std::monostate, bool, int, std::string, List, AnalyticsData>;

    AnalyticsValue() = default;
    AnalyticsValue(bool flag) : m_Content(flag) {}
    AnalyticsValue(int number) : m_Content(number) {}
    AnalyticsValue(const char* text) : m_Content(std::string(text)) {}
    AnalyticsValue(std::string text) : m_Content(std::move(text)) {}
    AnalyticsValue(List list) : m_Content(std::move(list)) {}
    AnalyticsValue(AnalyticsData map) : m_Content(std::move(map)) {}
    template <class T>
    AnalyticsValue(const std::optional<T>& value) : AnalyticsValue(value ? AnalyticsValue(*value) : AnalyticsValue()) {}

    const Content& GetContent() const { return m_Content; }

private:
    Content m_Content;
};

struct AnalyticsEntry {
    std::string key;
    AnalyticsValue value;
};
