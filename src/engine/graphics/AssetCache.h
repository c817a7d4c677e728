#pragma once

#include <map>
#include <memory>

/// Something derived from each shared asset, kept for as long as the asset exists.
template <class Asset, class Derived>
class AssetCache {
public:
    /// Made from `args` the first time.
    template <class... Args>
    Derived& Of(const std::shared_ptr<const Asset>& asset, const Args&... args) {
        const auto found = m_Entries.find(asset);
        return (found != m_Entries.end() ? found : m_Entries.try_emplace(asset, args...).first)->second;
    }

    /// Drops what belongs to assets that are gone.
    void Sweep() {
        std::erase_if(m_Entries, [](const auto& entry) { return entry.first.expired(); });
    }
    int Count() const { return static_cast<int>(m_Entries.size()); }

private:
    // Keyed by owner, not by address: a new asset may be given the address of a dead one.
    std::map<std::weak_ptr<const Asset>, Derived, std::owner_less<>> m_Entries;
};
