#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/ui/Bounds.h"

class Texture;

/// The attributes of shaders/ui.vert, at locations 0 to 5.
struct UIVertex {
    Vec3 position{0, 0, 0};
    Vec2 uv{0, 0};  ///< For a panel, the offset from its centre.
    Color color;
    Color borderColor;
    /// For a panel: half size, corner radius, border width. For a glyph: the distance field's level at the edge,
    /// its slope over the atlas, and its channel.
    Vec4 shape{0, 0, 0, 0};
    float softness = 0;
};

/// Which variant of shaders/ui.frag draws a batch: it is compiled once for each, with FLAT, PANEL, PICTURE or GLYPH
/// defined, so that no pixel pays for what it doesn't use.
enum class UIShading { Flat, Panel, Picture, Glyph };

/// What all the triangles of one draw call share.
struct UIDrawState {
    UIShading shading = UIShading::Flat;
    std::shared_ptr<const Texture> texture;
    std::optional<Bounds> clip;  ///< In pixels from the bottom left.
    int layer = 0;               ///< In the world only, like the next.
    bool isDepthTested = false;

    bool operator==(const UIDrawState&) const = default;
};

struct UIBatch {
    UIDrawState state;
    int firstVertex = 0;
    int vertexCount = 0;
};

/// The interface as triangles, back to front, to be blended with premultiplied alpha, unculled, writing no depth.
struct UIDrawList {
    std::vector<UIVertex> vertices;  ///< Three to a triangle.
    std::vector<UIBatch> world;      ///< In world space, for each camera that sees their layer, after its meshes.
    std::vector<UIBatch> overlay;    ///< In pixels from the bottom left, after the cameras.
};
