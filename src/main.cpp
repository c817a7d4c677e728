/*
 * Starts the game from the command line, runs it frame by frame and turns failures into exit
 * statuses. Play makes its checks before it opens a window, then builds the world and hands it to
 * RunFrames, which steps, draws and presents until the window reports the end. Whether that loop
 * returns or throws, the world loses its focus before it is destroyed.
 */
#include <chrono>
#include <random>
#include <thread>

#include "engine/scene/World.h"
#include "engine/scene/WorldSetup.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Resources.h"
#include "platform/Renderer.h"
#include "platform/Window.h"
#include "platform/audio/OpenALOutput.h"
#include "platform/system/Rumble.h"
#include "platform/system/System.h"
#include "scenes/SceneFlags.h"

namespace {

using Clock = std::chrono::steady_clock;
using FloatSeconds = std::chrono::duration<float>;

constexpr float c_BackgroundRedrawInterval = 0.5f;

void RunFrames(World& world, Window& window, Renderer& renderer) {
    Clock::time_point lastFrame = Clock::now();
    while (window.PumpEvents(world)) {
        const Clock::time_point now = Clock::now();
        // The step is the time from the start of the last frame to the start of this one.
        world.Step(FloatSeconds(now - std::exchange(lastFrame, now)).count());
        renderer.Draw(world);
        window.Present();

        // The deadline counts from the start of the frame, so the work done is part of it: at 75
        // frames a second it lies 13333 microseconds after `now`.
        if (world.HasFocus()) {
            // Not every display paces us.
            std::this_thread::sleep_until(now + std::chrono::microseconds(1'000'000 / world.TargetFrameRate()));
        } else {
            window.WaitForEvents(c_BackgroundRedrawInterval);
            // Leaves the wait out of the next step, which would otherwise be up to the whole
            // interval longer.
            lastFrame = Clock::now();
        }
    }
}

void Play(const SceneOptions& options) {
    const std::filesystem::path dataFolder = System::DataFolder(DataFolderName(options.kind));
    // Held in a local until Play returns; being declared before the window and the world, it
    // outlives both.
    const auto lock = FolderLock::TryTake(dataFolder);
    if (!lock) throw FolderTaken(dataFolder);
    Resources::CheckManifest();  // What is missing there is no fault of the player's.
    try {
        CheckScene(options);
    } catch (const std::runtime_error& refusal) {
        // The change of type is what lets main tell a refused scene from other runtime errors.
        throw RefusedInput(refusal.what());
    }
    Window window({.title = "Moorfall"});
    window.SetIcon(*Texture::LoadPng(Resources::PathOf("icons/app-icon.png")));
    Renderer renderer(window);
    const auto speakers = OpenALOutput::OpenDevice();
    Rumble rumble;

    // Declared after the audio and haptic outputs, as it is given plain pointers to them and has
    // to be destroyed first.
    World world({.seed = std::random_device()(),
                 .screenSize = window.PixelSize(),
                 .dataFolder = dataFolder,
                 .wallClock = System::LocalTime,
                 .openUrl = System::OpenUrl,
                 .audioOutput = speakers.get(),
                 .hapticOutput = &rumble});
    BuildScene(world, options);
    try {
        RunFrames(world, window, renderer);
    } catch (...) {
        world.SetFocus(false);  // Which saves.
        throw;
    }
    world.SetFocus(false);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Slide the boats out of the harbour and get every passenger aboard.", "moorfall");
    SceneOptions options;
    AddSceneFlags(app, options);
    if (const auto status = ParseFlags(app, argc, argv)) return *status;

    try {
        Play(options);
        return 0;
    } catch (const FolderTaken& failure) {
        std::cerr << "moorfall: " << failure.what() << '\n';
        return c_FolderTakenStatus;
    } catch (const RefusedInput& failure) {
        std::cerr << "moorfall: " << failure.what() << '\n';
        return c_BadInputStatus;
    } catch (const std::exception& failure) {
        // This handler stands last because the first one that matches wins.
        std::cerr << "moorfall: " << failure.what() << '\n';
        return 1;
    }
}
