#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/graphics/Texture.h"

enum class Shading {
    Lit,
    Unlit,
    Water,  ///< The environment's sea, on any level surface.
};

enum class Blending { Opaque, Alpha, Additive };

/// How a surface looks: `color` times the vertex colour times the texture. Materials that differ only in colour and
/// gloss are drawn together.
struct Material {
    Color color;
    Shading shading = Shading::Lit;
    Blending blending = Blending::Opaque;
    float gloss = 0.25f;  ///< Strength of the sun's highlight, from 0 to 1.
    TexturePtr texture;
    Vec2 uvScroll{0, 0};      ///< Per second.
    bool isOutlined = false;  ///< By an `OutlineEffect`. The mesh should be closed, also from below.
    bool hasDarkRim = false;  ///< Where a lit surface turns away: an outline for round things that costs no triangles.
    bool isTwoSided = false;
    /// Blended surfaces come after opaque ones: by rising order, then from far to near. Those of negative order (foam,
    /// shadows, wakes) are taken to lie flat and are not sorted by distance, which lets them be drawn together.
    int drawOrder = 0;
};

using MaterialPtr = std::shared_ptr<const Material>;

/// `MakeMaterial({.color = c_Red, .isOutlined = true})`.
inline MaterialPtr MakeMaterial(Material material) { return std::make_shared<const Material>(std::move(material)); }
