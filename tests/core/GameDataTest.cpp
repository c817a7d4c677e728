/*
 * Checks a store that reads and writes fields by name and announces changes. Set compares the new
 * value with the stored one; on a difference it tells the PropertyChanged subscribers first and
 * the field's own callback second. Get hands out references to lists and text, so edits made
 * through them bypass Set and its announcements. Names and types are checked at run time, and a
 * mismatch throws.
 */
#include "core/data/GameData.h"

#include <gmock/gmock.h>

namespace {

using namespace Kestrune::Core;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(GameData, AnnouncesRealChangesToSubscribersAndThenToTheFieldsCallback) {
    Data::Editable::GameData store;
    std::vector<std::string> heard;
    store.PropertyChanged.Subscribe([&](const auto&, std::string_view name) { heard.emplace_back(name); });
    store.OnValueChanged<int>("softCurrency", [&](int) { heard.push_back("replaced"); });
    // A field has room for one callback: this one takes the place of the one before, so "replaced"
    // is not heard.
    store.OnValueChanged<int>("softCurrency", [&](int coins) { heard.push_back(std::to_string(coins)); });

    // These calls repeat what the store already holds, 200 being the default, so nothing is
    // announced.
    store.Set("softCurrency", 200);
    store.Set("settingsData", SettingsData());
    store.Set("powerUpData", store.GetData().powerUpData);
    EXPECT_THAT(heard, ElementsAre());

    store.Set("softCurrency", 230);
    store.Set("settingsData", SettingsData{.musicEnabled = false});
    store.Set("powerUpData", std::vector<PowerUpData>());
    EXPECT_THAT(heard, ElementsAre("softCurrency", "230", "settingsData", "powerUpData"));
    EXPECT_EQ(store.Get<int>("softCurrency"), 230);
    EXPECT_FALSE(store.Get<SettingsData>("settingsData").musicEnabled);
}

TEST(GameData, HandsOutTheStoredListAndTextSoThatChangesInThemGoUnannounced) {
    Data::Editable::GameData store;
    store.Set("powerUpData", std::vector{PowerUpData{PowerUpType::boat_picker, 1}});
    store.Set("version", std::string("v1.0"));
    int heard = 0;
    store.PropertyChanged.Subscribe([&](const auto&, std::string_view) { ++heard; });

    store.Get<std::vector<PowerUpData>>("powerUpData")[0].m_Count = 3;
    store.Get<std::string>("version") += ".1";
    EXPECT_EQ(store.GetData().powerUpData[0].m_Count, 3);
    EXPECT_EQ(store.GetData().version, "v1.0.1");
    // Get returned the stored list, so it is compared with itself and the count changed above
    // stays unannounced.
    store.Set("powerUpData", store.Get<std::vector<PowerUpData>>("powerUpData"));
    EXPECT_EQ(heard, 0);

    const Data::GameData& reader = store;
    EXPECT_EQ(&reader.Get<std::vector<PowerUpData>>("powerUpData"), &store.GetData().powerUpData);
    EXPECT_EQ(&reader.Get<std::string>("version"), &store.GetData().version);
}

TEST(GameData, RefusesUnknownNamesAndOtherTypes) {
    Data::Editable::GameData store;
    EXPECT_THAT([&] { store.Get<int>("Level"); },
                ThrowsMessage<std::invalid_argument>(StrEq("Field 'Level' does not exist in PlayerData.")));
    EXPECT_THAT([&] { store.OnValueChanged<int>("gems", {}); },
                ThrowsMessage<std::invalid_argument>(StrEq("Field 'gems' does not exist.")));
    EXPECT_THROW(store.Set("level", 3.f), std::logic_error);
    EXPECT_EQ(store.Get<int>("level"), 0);

    // Registering with the wrong type passes; the mismatch surfaces when a real change, 0 to 3, is
    // set.
    store.OnValueChanged<float>("level", [](float) {});
    EXPECT_THROW(store.Set("level", 3), std::logic_error);
}

}  // namespace
