#pragma once

#include "engine/ui/PlacedGraphic.h"
#include "engine/ui/UIDrawList.h"

/// Gathers what graphics paint into few batches: a shape joins an earlier batch of its kind unless it overlaps
/// something that is drawn in between.
class UIPainter {
public:
    /// `worldToScreen` is the view in which shapes are tested for overlap.
    explicit UIPainter(const Mat4& worldToScreen) : m_WorldToScreen(worldToScreen) {}

    void Paint(const PlacedGraphic& placed);
    /// Appends everything that was painted.
    void Finish(std::vector<UIVertex>& vertices, std::vector<UIBatch>& batches) const;

    /// The quads that follow are drawn this way and lie within `extent`. All is in the graphic's local space.
    void BeginShape(UIShading shading, std::shared_ptr<const Texture> texture, const Bounds& extent);
    /// `uv` runs from the bottom left corner to the top right; `style` gives the rest, and the colour at the top.
    void AddQuad(const Quad& corners, const Bounds& uv, const UIVertex& style, Color bottomColor);
    /// A shape of one quad: `part` of a texture that would cover `whole`.
    void AddPicture(std::shared_ptr<const Texture> texture, const Bounds& whole, const Bounds& part, Color color);

private:
    struct Batch {
        UIDrawState state;
        std::vector<UIVertex> vertices;
        std::vector<Bounds> extents;
    };

    Bounds OnScreen(const Bounds& local) const;
    Batch& BatchFor(const UIDrawState& state, const Bounds& extent);

    Mat4 m_WorldToScreen;
    std::vector<Batch> m_Batches;
    const PlacedGraphic* m_Placed = nullptr;
    Batch* m_Batch = nullptr;  ///< None while the shape is clipped away.
};
