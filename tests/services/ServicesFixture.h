/*
 * Sets up a world with the services on local providers, and lets tests drive them by clock and
 * touch and read back the log. `StartUp` initialises the services and empties the log, and the
 * `Take` functions each read the log and delete it, so what one has taken the next can't see.
 * Buttons are found by name among those that a touch can really reach.
 */
#pragma once

#include <gmock/gmock.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "platform/services/LocalAdMediation.h"
#include "scenes/services/Services.h"
#include "services/SDKManager.h"
#include "services/analytics/SDKEventManager.h"
#include "support/TestWorld.h"

/// The shipped services on their local providers, seen through the screen and the log file.
class ServicesFixture : public testing::Test {
protected:
    using Lines = std::vector<std::string>;

    /// Runs until the ads have been answered, and forgets what that logged.
    void StartUp(AdMode mode = AdMode::Ready) {
        // Set before `Initialize`, so that the first loads are already answered in this mode.
        ads.m_Mode = mode;
        services.sdkManager->Initialize();
        world.Run(1);
        TakeLog();
    }

    std::filesystem::path LogFile() const { return world.Setup().dataFolder / "analytics.jsonl"; }

    /// What was logged since the last call.
    std::vector<Json> TakeLog() {
        std::vector<Json> records;
        std::ifstream file(LogFile());
        for (std::string line; std::getline(file, line);) records.push_back(Json::parse(line));
        // Deleting the file is what makes the next call start afresh. If nothing was logged, the
        // file doesn't exist and the list is empty.
        std::filesystem::remove(LogFile());
        return records;
    }
    /// Each record as "to event data", with the publisher's arguments as a list, and with no quotes.
    Lines TakeCalls() {
        Lines calls;
        for (const Json& record : TakeLog()) {
            Json data = record.at("data");
            // Only the values of an object are kept, in logged order; other data, such as the
            // sdk's text, stays as it is.
            if (data.is_object()) data = std::vector<Json>(data.begin(), data.end());
            std::string call = record.at("to").dump() + " " + record.at("event").dump() + " " + data.dump();
            std::erase(call, '"');
            calls.push_back(call);
        }
        return calls;
    }
    Lines TakeEventNames() {
        Lines names;
        for (const Json& record : TakeLog()) names.push_back(record.at("event"));
        return names;
    }

    Lines ReachableButtons() const {
        Lines names;
        for (const auto& [button, pixel] : world.GetInterface().ReachableButtons())
            names.push_back(button->Object().Name());
        return names;
    }
    void Press(const std::string& name) {
        for (const auto& [button, pixel] : world.GetInterface().ReachableButtons()) {
            if (button->Object().Name() == name) return world.Tap(pixel);
        }
        // The loop returns after the first match, so this is reached only if the button is missing
        // or covered.
        FAIL() << "No touch reaches " << name;
    }
    bool Shows(const std::string& text) const {
        return std::ranges::any_of(world.GetInterface().ShownLabels(),
                                   [&](Ref<Label> label) { return label->Text() == text; });
    }

    // The order of these members matters, because each one is initialised from those above it.
    TestWorld world;
    SceneObject& scene = world.Create("Scene");
    Services services = AddServices(scene, AdMode::Ready);
    Kestrune::Core::SDKEventManager& events = *services.sdkEventManager;
    LocalAdMediation& ads = *world.Find<LocalAdMediation>();
};
