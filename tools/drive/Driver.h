#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "drive/GameView.h"
#include "engine/scene/World.h"
#include "engine/storage/TemporaryFolder.h"
#include "platform/DrawStats.h"
#include "scenes/Scene.h"

class AudioOutput;

/// The driver was asked for something that a player could not do just now.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays a shipped scene with no window, at a fixed frame time, as fast as it can. It acts only as a player can: every
/// tap is a real touch that goes through the interface and the camera's ray.
class Driver {
public:
    static constexpr float c_LowestFrameRate = 3;
    static constexpr float c_HighestFrameRate = 1000;

    struct Options {
        SceneOptions scene;
        std::filesystem::path dataFolder;  ///< Empty for a fresh temporary one.
        std::optional<int> level;          ///< The number to store before the first launch.
        std::uint64_t seed = 1;
        Int2 screenSize{540, 960};
        float framesPerSecond = 75;
        AudioOutput* audioOutput = nullptr;
    };

    struct FrameCost {
        DrawStats drawn;
        double milliseconds = 0;
    };

    /// Launches the game and runs its first frame.
    explicit Driver(Options options);
    /// Closes it as closing the window does.
    ~Driver();

    /// Closes the game and launches it again on the same data folder.
    void Relaunch();

    World& GetWorld() const { return *m_World; }
    const std::filesystem::path& DataFolder() const { return m_Options.dataFolder; }
    GameView State() const { return GameView::Of(*m_World); }

    void SetFramesPerSecond(float framesPerSecond) { m_Options.framesPerSecond = framesPerSecond; }
    void Step();
    void Wait(double seconds);
    /// False when `timeLimit` seconds were not enough.
    bool WaitUntil(const std::function<bool()>& isDone, double timeLimit);
    /// Runs until nothing on the board or at the quay is under way.
    void Settle();

    /// Down in one frame, up in the next. A pixel off the screen is refused, since no finger can touch it.
    void Tap(Vec2 pixel);
    void TapBoat(std::string_view id) { Tap(PixelOfBoat(id)); }
    /// The middle of a boat on the board. A boat that is out of sight is refused.
    Vec2 PixelOfBoat(std::string_view id) const;
    bool IsOnScreen(Vec2 pixel) const;
    /// Taps the first button of that name that a touch would reach.
    void Press(std::string_view name);
    bool CanPress(std::string_view name) const { return PixelOfButton(name).has_value(); }
    void PressKey(char key);
    void SetFocus(bool hasFocus) { m_World->SetFocus(hasFocus); }

    FrameCost Draw();
    void SaveShot(const std::filesystem::path& file);

private:
    struct Display;

    void StoreLevel(int number) const;
    void Launch();
    void Close();
    std::optional<Vec2> PixelOfButton(std::string_view name) const;

    Options m_Options;
    std::optional<TemporaryFolder> m_TemporaryFolder;
    double m_WallSeconds = 0;            ///< Unlike game time, this runs on in the background and across launches.
    std::unique_ptr<Display> m_Display;  ///< Made when the first frame is drawn.
    std::unique_ptr<World> m_World;
};
