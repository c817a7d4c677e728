#pragma once

#include <filesystem>
#include <memory>

#include "engine/graphics/Texture.h"
#include "platform/DrawStats.h"

class Camera;
class Window;
class World;

/// Draws worlds with OpenGL ES 3.0. It keeps nothing of a world but copies of its meshes and textures, each for as long
/// as the original exists.
class Renderer {
public:
    /// The window must outlive it. Throws when a shader is missing.
    explicit Renderer(const Window& window);
    ~Renderer();

    /// Every running camera, then the interface, at the world's screen size. `Window::Present` shows the result.
    DrawStats Draw(const World& world);
    /// `Draw` only gives the orders. This returns when they have been carried out.
    void WaitUntilDrawn() const;

    /// The frame that was drawn last.
    Texture Screenshot() const;
    void SavePng(const std::filesystem::path& file) const { Screenshot().SavePng(file); }

    /// Meshes, textures and render targets that have a copy on the device.
    int ResourceCount() const;

private:
    struct Device;

    void DrawView(const Camera& camera, bool clearsColor);

    const Window& m_Window;
    std::unique_ptr<Device> m_Device;
};
