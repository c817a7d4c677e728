/*
 * Runs the game without a player: it builds a World, moves it on in frames of fixed length and
 * feeds it touches and keys. Step is where game time passes, and it also moves the simulated wall
 * clock that the world is given. Waiting and input are built on Step, while drawing leaves the
 * time alone. Launch and Close frame the life of a world, and Relaunch puts them together on the
 * same data folder.
 */
#include "drive/Driver.h"

#include <chrono>
#include <cmath>

#include "core/data/SaveLoadManager.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/WorldSetup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "platform/Renderer.h"
#include "platform/Window.h"
#include "puzzle/board/GridItem.h"

namespace {

constexpr double c_SettleLimit = 30;
// A fixed start date, so the game's calendar doesn't depend on the day of the run.
constexpr std::chrono::local_days c_FirstDay{std::chrono::year(2030) / 1 / 1};

}  // namespace

// The renderer draws to the window, so the window must be declared first, to be created before it
// and destroyed after it.
struct Driver::Display {
    Window window{{.title = "Moorfall", .isOffscreen = true}};
    Renderer renderer{window};
};

Driver::Driver(Options options) : m_Options(std::move(options)) {
    if (m_Options.dataFolder.empty()) m_Options.dataFolder = m_TemporaryFolder.emplace().Path();
    // Must come before Launch, so that the record is in the folder when the game starts.
    if (m_Options.level) StoreLevel(*m_Options.level);
    Launch();
}

Driver::~Driver() { Close(); }

void Driver::Relaunch() {
    Close();
    Launch();
}

// Opens a short-lived world on the same data folder and changes only the level in the loaded
// record, so the other saved values remain. The stored level counts from 0: number 1 is saved as
// 0.
void Driver::StoreLevel(int number) const {
    World world({.dataFolder = m_Options.dataFolder});
    auto& saves = world.Create("Saves").Add<Kestrune::Core::SaveLoadManager>();
    auto record = saves.LoadGameData();
    record.level = number - 1;
    saves.SaveGameData(record);
}

void Driver::Launch() {
    // Launch doesn't reset m_WallSeconds, so after a relaunch the clock goes on from where it was.
    const auto wallClock = [this] {
        return c_FirstDay + std::chrono::round<WallTime::duration>(std::chrono::duration<double>(m_WallSeconds));
    };
    m_World = std::make_unique<World>(WorldSetup{.seed = m_Options.seed,
                                                 .screenSize = m_Options.screenSize,
                                                 .dataFolder = m_Options.dataFolder,
                                                 .wallClock = wallClock,
                                                 .audioOutput = m_Options.audioOutput});
    BuildScene(*m_World, m_Options.scene);
    // One frame runs before the first command can arrive.
    Step();
}

void Driver::Close() {
    // Focus is taken away while the world is still whole, so the game can react to that before it
    // is destroyed.
    if (m_World) m_World->SetFocus(false);
    m_World.reset();
}

void Driver::Step() {
    const float frameTime = 1 / m_Options.framesPerSecond;
    m_WallSeconds += frameTime;
    m_World->Step(frameTime);
}

void Driver::Wait(double seconds) {
    constexpr double c_RoundingSlack = 1e-3;
    // Part of a frame counts as a whole one: 0.1 s at 75 frames a second is 7.5, so 8 frames. The
    // slack keeps a tiny rounding error from turning 75 frames into 76.
    for (auto frames = std::ceil(seconds * m_Options.framesPerSecond - c_RoundingSlack); frames > 0; --frames) Step();
}

// The condition is tested before the first step, so no frame passes if it already holds, and again
// after the last one. The limit is in game time.
bool Driver::WaitUntil(const std::function<bool()>& isDone, double timeLimit) {
    const double end = m_WallSeconds + timeLimit;
    while (!isDone()) {
        if (m_WallSeconds >= end) return false;
        Step();
    }
    return true;
}

void Driver::Settle() {
    if (!WaitUntil(GameView::IsAtRest, c_SettleLimit)) {
        throw DriveError(fmt::format("still moving after {} s", c_SettleLimit));
    }
}

bool Driver::IsOnScreen(Vec2 pixel) const {
    const Vec2 size(m_World->ScreenSize());
    // The far edges are outside: on a screen 540 wide, x = 539.5 is on it and x = 540 is not.
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x < size.x && pixel.y < size.y;
}

void Driver::Tap(Vec2 pixel) {
    if (!IsOnScreen(pixel)) throw DriveError(fmt::format("({}, {}) is off the screen", pixel.x, pixel.y));
    // Press and release each get a frame of their own, so the game sees the finger down before it
    // is lifted.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        m_World->GetInput().PostTouch({0, phase, pixel});
        Step();
    }
}

Vec2 Driver::PixelOfBoat(std::string_view id) const {
    for (const Ref<GridItem>& boat : GameView::BoatsOnBoard()) {
        if (boat->Object().Name() != id) continue;
        // While the camera glides in, a boat may be out of sight, where no touch can reach it.
        const Vec3 pixel = Camera::Main(*m_World)->WorldToScreenPoint(boat->Object().Position());
        // A point behind the camera can still project to a pixel within the screen, so the depth
        // is checked as well.
        if (pixel.z <= 0 || !IsOnScreen(pixel)) throw DriveError(fmt::format("boat \"{}\" is off the screen", id));
        return pixel;
    }
    throw DriveError(fmt::format("no boat \"{}\" is on the board", id));
}

void Driver::Press(std::string_view name) {
    const std::optional<Vec2> pixel = PixelOfButton(name);
    // Only reachable buttons are searched, so a covered button and a misspelt name end in the same
    // error.
    if (!pixel) throw DriveError(fmt::format("no button \"{}\" can be pressed", name));
    Tap(*pixel);
}

std::optional<Vec2> Driver::PixelOfButton(std::string_view name) const {
    for (const auto& [button, pixel] : m_World->GetInterface().ReachableButtons()) {
        if (button->Object().Name() == name) return pixel;
    }
    return {};
}

void Driver::PressKey(char key) {
    m_World->GetInput().PostKey(key);
    Step();
}

auto Driver::Draw() -> FrameCost {
    // The window and renderer are made only when first needed. The nested call ends at once, as
    // m_Display is set by then.
    if (!m_Display) {
        m_Display = std::make_unique<Display>();
        Draw();  // Compiles shaders and uploads meshes, which is no part of a frame's cost.
    }
    const auto start = std::chrono::steady_clock::now();
    const DrawStats drawn = m_Display->renderer.Draw(*m_World);
    // Without this wait, the time would cover only handing over the work and not the drawing
    // itself.
    m_Display->renderer.WaitUntilDrawn();
    return {drawn, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()};
}

void Driver::SaveShot(const std::filesystem::path& file) {
    // Also makes sure that there is a display, and that the picture shows the world as it is now.
    Draw();
    m_Display->renderer.SavePng(file);
}
