#pragma once

#include <map>
#include <memory>

/// The device's copies of shared assets, each kept for as long as its asset exists.
template <class Asset, class Copy>
class DeviceCopies {
public:
    /// Made from `args` the first time.
    template <class... Args>
    Copy& Of(const std::shared_ptr<const Asset>& asset, const Args&... args) {
        const auto found = m_Copies.find(asset);
        return (found != m_Copies.end() ? found : m_Copies.try_emplace(asset, args...).first)->second;
    }

    void Sweep() {
        std::erase_if(m_Copies, [](const auto& entry) { return entry.first.expired(); });
    }
    int Count() const { return static_cast<int>(m_Copies.size()); }

private:
    // Keyed by owner, not by address: a new asset may be given the address of a dead one.
    std::map<std::weak_ptr<const Asset>, Copy, std::owner_less<>> m_Copies;
};
