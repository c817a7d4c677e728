#pragma once

#include <vector>

#include "engine/graphics/Material.h"
#include "engine/scene/Ref.h"

class MeshRenderer;

namespace Models {

/// The materials of one game colour.
struct Paint {
    MaterialPtr primary;    ///< Glossy and outlined: hulls, crates, buoys.
    MaterialPtr secondary;  ///< With a dark rim in place of the outline: passengers and small parts.
    MaterialPtr textured;   ///< Pale and matt: what passengers of the colour stand on.
};

Paint PaintOf(Color color);

struct PaintSlot {
    Ref<MeshRenderer> renderer;
    int index = 0;
};

/// Where a model takes each material of a `Paint`. It is white until it gets them.
struct PaintSlots {
    std::vector<PaintSlot> primary{};
    std::vector<PaintSlot> secondary{};
    std::vector<PaintSlot> textured{};

    void Apply(const Paint& paint) const;
};

}  // namespace Models
