/*
 * Builds the shipped screens in a test world and turns their use into names and text that tests
 * can compare. Events of the screen manager are noted as strings, buttons and labels are read as a
 * touch or an eye would find them, and presses go through real taps on pixels. Press settles the
 * world after its tap while TryPress does not, which is how tests catch an animation halfway.
 */
#include "ScreensFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "services/SDKManager.h"

ScreensFixture::ScreensFixture(WorldSetup setup, ScreenOptions options) : world(std::move(setup)) {
    world.Instantiate(Template("Scene", [&](SceneObject& root) { screens = BuildScreens(root, options); }));
    world.RunFrames();
    ui().Initialize(false, data);
    Settle();

    // Joins the name and each argument as an integer, so flags read 0 or 1: "revive" with 200 and
    // false gives "revive 200 0", and an event without arguments gives its bare name. Subscribing
    // after the start-up has settled keeps events from that phase out of the list.
    const auto note = [this](std::string name) {
        return [this, name](const auto&... values) {
            m_Events.push_back((name + ... + fmt::format(" {}", static_cast<int>(values))));
        };
    };
    ui().OnRestart.Subscribe(note("retry"));
    ui().OnNextLevel.Subscribe(note("next"));
    ui().OnNextLevelWithMultiplier.Subscribe(note("multiplied"));
    ui().OnRevive.Subscribe(note("revive"));
    ui().OnSkip.Subscribe(note("skip"));
    ui().OnStartBossLevel.Subscribe(note("boss"));
    ui().OnSettingsActive.Subscribe(note("settings"));
    ui().OnLevelStartFromMainMenu.Subscribe(note("start"));
    ui().OnSlotUnlockedUsed.Subscribe(note("slot"));
    ui().OnExtraCurrencyRVClaimed.Subscribe(note("coins"));
    ui().OnExtraPassengersRVClaimed.Subscribe(note("passengers"));
}

void ScreensFixture::StartAds(AdMode mode) {
    Services services;
    // The services are filled in while the template is built, so they can be used only after
    // Instantiate.
    world.Instantiate(Template("Services", [&](SceneObject& root) { services = AddServices(root, mode); }));
    services.sdkManager->Initialize();
    Settle();
}

void ScreensFixture::EndVideo(bool isWatched) {
    // The close button must be reachable from the start, since an unwatched video is closed at
    // once.
    if (isWatched) world.Run(3.5f);
    Press("ad-close");
}

std::vector<std::string> ScreensFixture::Buttons() const {
    std::vector<std::string> names;
    for (const auto& [button, pixel] : world.GetInterface().ReachableButtons()) {
        // The banner is left out so that the lists do not depend on whether ads are running.
        if (button->Object().Name() != "banner") names.push_back(button->Object().Name());
    }
    return names;
}

std::vector<std::string> ScreensFixture::Texts() const {
    std::vector<std::string> texts;
    for (const Ref<Label>& label : world.GetInterface().ShownLabels()) texts.push_back(label->Text());
    return texts;
}

bool ScreensFixture::TryPress(std::string_view name) {
    for (const auto& [button, pixel] : world.GetInterface().ReachableButtons()) {
        if (button->Object().Name() != name) continue;
        world.Tap(pixel);
        return true;
    }
    return false;
}

void ScreensFixture::Press(std::string_view name) {
    // A missing button fails the test without stopping it, and the message lists what could have
    // been pressed.
    EXPECT_TRUE(TryPress(name)) << name << " is not among " << testing::PrintToString(Buttons());
    Settle();
}
