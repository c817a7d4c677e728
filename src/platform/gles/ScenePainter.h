/*
 * Keeps what drawing needs from one frame to the next: the shader with its variants, the device
 * meshes, the ripple texture and the instance buffer. `Paint` packs its arguments into a `View`,
 * which the private methods pass down to `DrawBatch`.
 */
#pragma once

#include "engine/graphics/AssetCache.h"
#include "engine/graphics/DrawList.h"
#include "platform/DrawStats.h"
#include "platform/gles/DeviceMesh.h"
#include "platform/gles/Shader.h"

class OutlineEffect;
class TextureStore;
class World;

/// Draws the meshes that a camera sees into the bound framebuffer.
class ScenePainter {
public:
    ScenePainter(TextureStore& textures, DrawStats& stats);

    /// `isFlipped` says that `worldToClip` turns the picture upside down.
    void Paint(const Camera& camera, const Mat4& worldToClip, bool isFlipped);

    void Sweep() { m_Meshes.Sweep(); }
    int MeshCount() const { return m_Meshes.Count(); }

private:
    // Refers to the camera without owning it, so it must not outlive the `Paint` call that makes
    // it.
    struct View {
        const Camera& camera;
        Mat4 worldToClip;
        bool isFlipped;
    };

    void PaintSurface(const View& view, const DrawList::Batch& batch);
    void PaintOutline(const View& view, const DrawList::Batch& batch, const OutlineEffect& outline);
    void SetLighting(const Camera& camera);
    void SetSea(const World& world);
    void DrawBatch(const View& view, const DrawList::Batch& batch, bool isOutline);

    // Both references are kept, so the store and the statistics must outlive the painter.
    TextureStore& m_Textures;
    DrawStats& m_Stats;
    Shader m_Shader{"mesh"};
    TexturePtr m_Ripples;
    AssetCache<Mesh, DeviceMesh> m_Meshes;
    DrawList m_List;
    // Refilled by each `Paint`; the batches of `m_List` point into it by their first instance and
    // count.
    GlBuffer m_Instances;
};
