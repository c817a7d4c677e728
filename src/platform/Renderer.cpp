#include "platform/Renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/World.h"
#include "platform/Window.h"
#include "platform/gles/EdgeSmoother.h"
#include "platform/gles/Framebuffer.h"
#include "platform/gles/InterfacePainter.h"
#include "platform/gles/ScenePainter.h"
#include "platform/gles/TextureStore.h"

namespace {

/// Leaves out the cameras whose picture a later one would clear away.
std::vector<const Camera*> ShownOnScreen(const std::vector<const Camera*>& cameras) {
    std::vector<const Camera*> shown;
    for (const Camera* camera : cameras) {
        if (camera->m_Target) continue;
        if (camera->m_ClearsColor) shown.clear();
        shown.push_back(camera);
    }
    return shown;
}

}  // namespace

struct Renderer::Device {
    DrawStats stats;
    TextureStore textures;
    ScenePainter scene{textures, stats};
    InterfacePainter interface { textures, stats };
    EdgeSmoother smoother{stats};
    Framebuffer screen;
};

Renderer::Renderer(const Window& window) : m_Window(window), m_Device(std::make_unique<Device>()) {}

Renderer::~Renderer() = default;

DrawStats Renderer::Draw(const World& world) {
    auto& [stats, textures, scene, interface, smoother, screen] = *m_Device;
    stats = {};
    interface.Gather(world);
    const std::vector<const Camera*> cameras = world.GetStage().Cameras();

    // Targets come first, since anything on the screen may show one.
    for (const Camera* camera : cameras) {
        if (!camera->m_Target) continue;
        Framebuffer& target = textures.FramebufferOf(camera->m_Target);
        target.BindForDrawing(camera->PixelSize());
        DrawView(*camera, camera->m_ClearsColor);
        target.Resolve(smoother);
    }

    screen.BindForDrawing(glm::max(world.ScreenSize(), 1));
    const std::vector<const Camera*> shown = ShownOnScreen(cameras);
    for (const Camera* camera : shown) DrawView(*camera, camera == shown.front());
    if (shown.empty()) Framebuffer::Clear(c_Black);
    screen.Resolve(smoother);

    // The interface smooths its own edges, and comes after the picture's smoothing, which would soften its letters.
    interface.PaintOverlay(screen.Size());
    if (!m_Window.IsOffscreen()) screen.CopyToWindow(m_Window.PixelSize());

    scene.Sweep();
    textures.Sweep();
    return stats;
}

void Renderer::DrawView(const Camera& camera, bool clearsColor) {
    Framebuffer::Clear(clearsColor ? std::optional(camera.m_ClearColor) : std::nullopt);
    // A target is drawn upside down, which puts its top row first, as in every other texture.
    const bool isFlipped = camera.m_Target != nullptr;
    const Mat4 worldToClip = glm::scale(Mat4(1), {1, isFlipped ? -1 : 1, 1}) * camera.WorldToClip();
    m_Device->scene.Paint(camera, worldToClip, isFlipped);
    m_Device->interface.PaintInWorld(worldToClip, camera.m_CullingMask);
}

void Renderer::WaitUntilDrawn() const { glFinish(); }

Texture Renderer::Screenshot() const { return m_Device->screen.Read(); }

int Renderer::ResourceCount() const { return m_Device->scene.MeshCount() + m_Device->textures.Count(); }
