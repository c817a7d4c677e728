#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"

class Texture;
class World;
struct SDL_Window;
union SDL_Event;

/// The game's window and its OpenGL ES 3.0 context. Only one exists at a time.
class Window {
public:
    struct Settings {
        std::string title;
        Int2 size{540, 960};
        bool isOffscreen = false;  ///< Needs no display, shows nothing and leaves signals alone.
    };

    /// Throws, with a one-line reason, when there is no display or no context can be made.
    explicit Window(const Settings& settings);

    void SetIcon(const Texture& icon);
    /// On a dense display this is more than the size that was asked for.
    Int2 PixelSize() const;
    bool IsOffscreen() const { return m_IsOffscreen; }

    /// Tells the world its size, and of touches, keys and focus since the last call. False when the window was closed,
    /// or the process was sent SIGINT or SIGTERM.
    bool PumpEvents(World& world);
    /// Sleeps until there is an event to pump, or the time is up.
    void WaitForEvents(float seconds) const;
    /// Shows what was drawn. Where the display allows it, this waits for its refresh.
    void Present();

private:
    struct VideoSystem {
        explicit VideoSystem(bool isOffscreen);
        ~VideoSystem();
    };

    void PostMouse(World& world, const SDL_Event& event) const;
    void PostFinger(World& world, const SDL_Event& event) const;

    bool m_IsOffscreen;
    VideoSystem m_Video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
    std::unique_ptr<void, void (*)(void*)> m_Context;
};
