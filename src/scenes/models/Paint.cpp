/*
 * Makes three materials from one colour and puts them into the renderer slots that a model lists
 * for each.
 */
#include "scenes/models/Paint.h"

#include "engine/graphics/MeshRenderer.h"

namespace Models {

// Each call makes three new materials, so keep the result for models that share a colour.
Paint PaintOf(Color color) {
    return {.primary = MakeMaterial({.color = color, .gloss = 0.35f, .isOutlined = true}),
            .secondary = MakeMaterial({.color = color, .gloss = 0.6f, .hasDarkRim = true}),
            .textured = MakeMaterial({.color = color.Lighter(0.5f), .gloss = 0})};
}

void PaintSlots::Apply(const Paint& paint) const {
    for (const PaintSlot& slot : primary) slot.renderer->SetMaterial(slot.index, paint.primary);
    for (const PaintSlot& slot : secondary) slot.renderer->SetMaterial(slot.index, paint.secondary);
    for (const PaintSlot& slot : textured) slot.renderer->SetMaterial(slot.index, paint.textured);
}

}  // namespace Models
