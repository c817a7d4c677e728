#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace VelmoraStudios::Suite::Analytics {

struct Item {
    Item(std::string name, int amount) : Item(std::move(name), "", amount) {}
    Item(std::string name, std::string type, int amount)
        : itemAmount(amount), itemName(std::move(name)), itemType(std::move(type)) {}

    int itemAmount;
    std::string itemName;
    std::string itemType;
};

struct VirtualCurrency {
    VirtualCurrency(std::string name, std::string type, int amount)
        : virtualCurrencyAmount(amount), virtualCurrencyName(std::move(name)), virtualCurrencyType(std::move(type)) {}

    int virtualCurrencyAmount;
    std::string virtualCurrencyName;
    std::string virtualCurrencyType;
};

struct RealCurrency {
    int realCurrencyAmount = 0;  ///< In the currency's smallest unit.
    std::string realCurrencyType;
};

/// What an economy event spent, or what it received.
struct Product {
    std::vector<Item> items;
    std::optional<RealCurrency> realCurrency;
    std::vector<VirtualCurrency> virtualCurrencies;
};

/// What a mission or a video paid.
struct Reward {
    Product rewardProducts;
};

}  // namespace VelmoraStudios::Suite::Analytics
