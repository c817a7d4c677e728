#pragma once

#include "engine/scene/LayerMask.h"
#include "engine/ui/UIDrawList.h"
#include "platform/DrawStats.h"
#include "platform/gles/GlObject.h"
#include "platform/gles/Shader.h"

class TextureStore;
class World;

/// Draws a world's canvases into the bound framebuffer.
class InterfacePainter {
public:
    InterfacePainter(TextureStore& textures, DrawStats& stats);

    /// Once a frame, before the other two.
    void Gather(const World& world);
    void PaintInWorld(const Mat4& worldToClip, LayerMask layers);
    void PaintOverlay(Int2 screenSize);

private:
    void Paint(const UIBatch& batch, const Mat4& toClip, bool isDepthTested);

    TextureStore& m_Textures;
    DrawStats& m_Stats;
    Shader m_Shader{"ui"};
    UIDrawList m_List;
    GlVertexArray m_Layout;
    GlBuffer m_Vertices;
};
