/*
 * Draws the gathered interface from one shared vertex buffer, either with a world matrix or in
 * pixels over the screen. `Gather` lets the interface fill the draw list and uploads its vertices.
 * The two painting methods then walk their own lists of batches and hand each batch to `Paint`,
 * which picks the shader variant and sets the state for blending. A batch refers to its vertices
 * by their range in that buffer, so painting needs a `Gather` first.
 */
#include "platform/gles/InterfacePainter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/scene/World.h"
#include "engine/ui/Interface.h"
#include "platform/gles/TextureStore.h"

namespace {

const char* VariantOf(UIShading shading) {
    switch (shading) {
        case UIShading::Panel: return "PANEL";
        case UIShading::Picture: return "PICTURE";
        case UIShading::Glyph: return "GLYPH";
        case UIShading::Flat: break;
    }
    return "FLAT";
}

}  // namespace

InterfacePainter::InterfacePainter(TextureStore& textures, DrawStats& stats) : m_Textures(textures), m_Stats(stats) {
    // The vertex array remembers the buffer that was bound when each attribute was set, so
    // `Gather` can replace the contents without repeating this.
    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    SetAttribute<UIVertex>(0, 3, offsetof(UIVertex, position));
    SetAttribute<UIVertex>(1, 2, offsetof(UIVertex, uv));
    SetAttribute<UIVertex>(2, 4, offsetof(UIVertex, color));
    SetAttribute<UIVertex>(3, 4, offsetof(UIVertex, borderColor));
    SetAttribute<UIVertex>(4, 4, offsetof(UIVertex, shape));
    SetAttribute<UIVertex>(5, 1, offsetof(UIVertex, softness));
}

void InterfacePainter::Gather(const World& world) {
    world.GetInterface().Draw(m_List);
    FillBuffer(GL_ARRAY_BUFFER, m_Vertices, m_List.vertices, GL_STREAM_DRAW);
}

void InterfacePainter::PaintInWorld(const Mat4& worldToClip, LayerMask layers) {
    for (const UIBatch& batch : m_List.world) {
        if (layers.Contains(batch.state.layer)) Paint(batch, worldToClip, batch.state.isDepthTested);
    }
}

void InterfacePainter::PaintOverlay(Int2 screenSize) {
    Mat4 pixelToClip = glm::ortho<float>(0, screenSize.x, 0, screenSize.y);
    pixelToClip[2][2] = 0;  // Whatever its z, nothing in an overlay is cut off.
    for (const UIBatch& batch : m_List.overlay) {
        const std::optional<Bounds>& clip = batch.state.clip;
        SetCapability(GL_SCISSOR_TEST, clip.has_value());
        if (clip) {
            // Rounds both corners before subtracting, so that neighbouring clips meet without a
            // gap: 10.4 to 20.6 becomes corner 10 and size 11. A negative size would be a GL
            // error, hence the floor of 0.
            const Int2 corner = glm::round(clip->min);
            const Int2 size = glm::max(Int2(glm::round(clip->max)) - corner, 0);
            glScissor(corner.x, corner.y, size.x, size.y);
        }
        Paint(batch, pixelToClip, false);
    }
    // Left on, the last batch's rectangle would also cut whatever is cleared or drawn next.
    glDisable(GL_SCISSOR_TEST);
}

void InterfacePainter::Paint(const UIBatch& batch, const Mat4& toClip, bool isDepthTested) {
    m_Shader.Use(VariantOf(batch.state.shading));
    m_Shader.Set("u_ViewProjection", toClip);
    if (batch.state.texture) m_Textures.Bind(batch.state.texture);

    SetCapability(GL_DEPTH_TEST, isDepthTested);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The colour is added as it is, so it has to arrive multiplied by its alpha: white at half
    // opacity is 0.5 in all four channels.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(m_Layout);
    glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
    m_Stats.Count(batch.vertexCount / 3);
}
