/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into touches, keys,
 * focus and screen size for a world. The order of setup matters: hints come before the video
 * system starts, context attributes before the window, and the window before its context.
 * PumpEvents empties the event queue, and hands mouse and finger events to PostMouse and
 * PostFinger, which both deliver pixels counted from the bottom left.
 */
#include "platform/Window.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>

#include "engine/base/Application.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifdef __SANITIZE_ADDRESS__
// Closing the window would unload the graphics driver, and all that its globals hold would then be reported as leaked.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace {

constexpr Int2 c_SmallestSize{180, 320};
constexpr int c_MouseFinger = -1;

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

/// A software rasteriser frees and retakes megabytes every frame. Handing them back to the system each time triples the
/// frame time.
void KeepFreedMemory() {
#ifdef __GLIBC__
    // The top of the heap is given back only when more than 256 MiB of it is free. Blocks under 32
    // MiB come from the heap, because a block with a mapping of its own goes back to the system as
    // soon as it is freed.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

}  // namespace

Window::VideoSystem::VideoSystem(bool isOffscreen) {
    if (isOffscreen) {
        // The override priority beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // Drops the choice that an earlier offscreen window may have left, and lets the
        // environment count again.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    // With SDL's handlers in place, SIGINT and SIGTERM arrive as SDL_QUIT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Mouse and touch stay apart. Otherwise one tap could reach the world twice, through
    // PostFinger and again through PostMouse.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // Left to itself, SDL would fall back on a driver that shows nothing.
    if (Application::c_Platform == Application::Platform::Desktop && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
        // SDL tries the drivers in this order, so Wayland is used only when X11 fails.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland && *wayland ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Can't open a display");
}

Window::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// If a step throws, the members made so far are destroyed in reverse order, so a failed context
// still closes the window and the video system.
Window::Window(const Settings& settings)
    : m_IsOffscreen(settings.isOffscreen),
      m_Video(settings.isOffscreen),
      m_Window(nullptr, SDL_DestroyWindow),
      m_Context(nullptr, SDL_GL_DeleteContext) {
    KeepFreedMemory();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The renderer has its own depth buffer and smooths its own edges, and the window only receives the finished
    // picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    m_Window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    settings.size.x, settings.size.y,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!m_Window) Fail("Can't open a window");
    m_Context.reset(SDL_GL_CreateContext(m_Window.get()));
    if (!m_Context) Fail("Can't make an OpenGL ES 3.0 context");
    if (m_IsOffscreen) return;

    SDL_SetWindowMinimumSize(m_Window.get(), c_SmallestSize.x, c_SmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

void Window::SetIcon(const Texture& icon) {
    const Int2 size = icon.Size();
    // The surface borrows the icon's pixels, and SDL copies them for the window. It can therefore
    // be freed at once, and the icon needn't outlive the call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.Pixels().data()), size.x, size.y,
                                                              32, size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_Window.get(), surface);
    SDL_FreeSurface(surface);
}

Int2 Window::PixelSize() const {
    Int2 size;
    SDL_GL_GetDrawableSize(m_Window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

bool Window::PumpEvents(World& world) {
    bool isOpen = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: isOpen = false; break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONUP: PostMouse(world, event); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: PostFinger(world, event); break;
            case SDL_KEYDOWN:
                // Characters have codes up to 127, while arrows and function keys lie far above
                // and wouldn't fit a char. A key that is held down is posted once.
                if (!event.key.repeat && event.key.keysym.sym <= SDLK_DELETE) {
                    world.GetInput().PostKey(static_cast<char>(event.key.keysym.sym));
                }
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.SetFocus(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world.SetFocus(false);
                break;
        }
    }
    // Checked after the loop, so that a burst of resizing changes the world's size once.
    if (PixelSize() != world.ScreenSize()) world.SetScreenSize(PixelSize());
    return isOpen;
}

void Window::PostMouse(World& world, const SDL_Event& event) const {
    const bool isMotion = event.type == SDL_MOUSEMOTION;
    // Motion counts only while the left button is held. Hovering and the other buttons are
    // ignored.
    if (isMotion ? !(event.motion.state & SDL_BUTTON_LMASK) : event.button.button != SDL_BUTTON_LEFT) return;

    Int2 points;
    SDL_GetWindowSize(m_Window.get(), &points.x, &points.y);
    const Vec2 at = Vec2(isMotion ? Int2(event.motion.x, event.motion.y) : Int2(event.button.x, event.button.y)) + 0.5f;
    const TouchPhase phase = isMotion                            ? TouchPhase::Moved
                             : event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began
                                                                 : TouchPhase::Ended;
    // Turns window points with y down into pixels with y up. In a window of 540x960 points and
    // 1080x1920 pixels, a click at (0, 0) has its centre at (0.5, 0.5), flips to (0.5, 959.5) and
    // becomes (1, 1919).
    world.GetInput().PostTouch({c_MouseFinger, phase, Vec2(at.x, points.y - at.y) * Vec2(PixelSize()) / Vec2(points)});
}

void Window::PostFinger(World& world, const SDL_Event& event) const {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad moves the mouse.

    const TouchPhase phase = event.type == SDL_FINGERMOTION ? TouchPhase::Moved
                             : event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                                            : TouchPhase::Ended;
    // Finger positions run from 0 to 1 with y down: on 1080x1920 pixels, (0.5, 0.25) becomes (540,
    // 1440).
    world.GetInput().PostTouch(
        {static_cast<int>(finger.fingerId), phase, Vec2(finger.x, 1 - finger.y) * Vec2(PixelSize())});
}

// Without an event to fill in, SDL leaves what it finds in the queue for PumpEvents.
void Window::WaitForEvents(float seconds) const { SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000)); }

void Window::Present() { SDL_GL_SwapWindow(m_Window.get()); }
