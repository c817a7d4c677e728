/*
 * Brings layouts and labels up to date, then turns the placed graphics into one draw list. World
 * and overlay graphics go to separate painters, since only the former are seen through the camera.
 */
#include "engine/ui/Interface.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIPainter.h"

void Interface::Rebuild() {
    m_IsRebuilding = true;
    for (const Ref<Layout>& layout : m_Layouts) RunGuarded([&] { layout->Arrange(); });
    // Taken after the layouts ran, so labels they queue are still rebuilt in this pass. The
    // exchange empties the list first, so one queued during the loop waits for the next rebuild
    // without disturbing the iteration.
    for (const Ref<Label>& label : std::exchange(m_ChangedLabels, {})) {
        if (label && label->m_IsChanged && label->IsRunning()) RunGuarded([&] { label->ForceRebuild(); });
    }
    m_IsRebuilding = false;
}

std::vector<Ref<Label>> Interface::ShownLabels() const {
    std::vector<Ref<Label>> labels;
    for (const PlacedGraphic& placed : PlaceGraphics(m_RootCanvases)) {
        auto* label = dynamic_cast<Label*>(placed.graphic);
        if (!label || label->Text().empty() || !placed.IsVisible()) continue;
        // The centre decides: a label cut by its clip counts while its middle is inside.
        if (!placed.clip || placed.clip->Contains(label->GetRect().WorldBounds().Center())) labels.emplace_back(label);
    }
    return labels;
}

void Interface::Draw(UIDrawList& list) const {
    const Ref<Camera> camera = Camera::Main(m_World);
    UIPainter world(camera ? camera->WorldToClip() : Mat4(1));
    UIPainter overlay(Mat4(1));
    std::vector<PlacedGraphic> graphics = PlaceGraphics(m_RootCanvases);
    const std::vector<Ref<Button>> covered = CoveredAmong(graphics);
    for (PlacedGraphic& placed : graphics) {
        if (placed.button && placed.button->m_IsInteractable &&
            std::ranges::count(covered, placed.button, &Ref<Button>::Get))
            placed.tint = placed.tint * placed.button->m_CoveredTint;
        if (placed.IsVisible()) (placed.isInWorld ? world : overlay).Paint(placed);
    }
    // Both painters write to the same vertices, so these are cleared before the first and not in
    // between.
    list.vertices.clear();
    list.world.clear();
    list.overlay.clear();
    world.Finish(list.vertices, list.world);
    overlay.Finish(list.vertices, list.overlay);
}
