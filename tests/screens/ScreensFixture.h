#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/data/GameData.h"
#include "scenes/screens/Screens.h"
#include "scenes/services/Services.h"
#include "screens/UIManager.h"
#include "support/TestWorld.h"

/// The shipped interface with no game behind it. A test plays the game manager, and reads what it would have heard.
class ScreensFixture {
public:
    explicit ScreensFixture(WorldSetup setup = {}, ScreenOptions options = {});

    /// Starts the services, and waits until a video would be ready.
    void StartAds(AdMode mode = AdMode::Ready);
    /// Closes the video that is playing, after it has paid or before.
    void EndVideo(bool isWatched);

    /// The buttons that a touch would reach, the banner aside.
    std::vector<std::string> Buttons() const;
    std::vector<std::string> Texts() const;
    /// A real touch on the button of that name. False when no touch would reach one.
    bool TryPress(std::string_view name);
    /// Presses a button that must be there, and lets the panels come to rest.
    void Press(std::string_view name);
    void Settle() { world.Run(1.2f); }

    Kestrune::Core::UIManager& ui() const { return *screens.manager; }
    /// The screen manager's events since the last call.
    std::vector<std::string> TakeEvents() { return std::exchange(m_Events, {}); }

    Kestrune::Core::Data::Editable::GameData data;
    TestWorld world;
    Screens screens;

private:
    std::vector<std::string> m_Events;
};

class ScreensTest : public testing::Test, public ScreensFixture {};
