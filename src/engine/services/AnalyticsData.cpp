/*
 * Keeps the map as a plain vector that is searched from the front on each call, so entries stay in
 * the order of their first insertion.
 */
#include "engine/services/AnalyticsData.h"

#include <algorithm>

AnalyticsData::AnalyticsData(std::initializer_list<AnalyticsEntry> entries) {
    // Through Set, a repeated key overwrites: {{"a", 1}, {"a", 2}} leaves one entry, 2.
    for (const AnalyticsEntry& entry : entries) Set(entry.key, entry.value);
}

void AnalyticsData::Set(std::string key, AnalyticsValue value) {
    const auto known = std::ranges::find(m_Entries, key, &AnalyticsEntry::key);
    if (known != m_Entries.end()) {
        known->value = std::move(value);
    } else {
        m_Entries.push_back({std::move(key), std::move(value)});
    }
}

bool AnalyticsData::Contains(std::string_view key) const {
    return std::ranges::find(m_Entries, key, &AnalyticsEntry::key) != m_Entries.end();
}
