/*
 * Flattens the trees below the root canvases into one list of graphics in drawing order. Place
 * hands each child its own copy of the state gathered so far, so a component affects its object
 * and what is below, but not its siblings. The stable sort puts in-world graphics first, then goes
 * by sorting order, and keeps tree order among equals.
 */
#include "engine/ui/PlacedGraphic.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/ScrollView.h"

namespace {

void Inherit(const Component& component, PlacedGraphic& state) {
    // Looked at before the check for disabled components, because a disabled raycaster must switch
    // touches off rather than be passed over.
    if (dynamic_cast<const Raycaster*>(&component)) {
        state.hasRaycaster = component.IsEnabled();
    } else if (!component.IsEnabled()) {
        return;
    } else if (const auto* canvas = dynamic_cast<const Canvas*>(&component)) {
        state.sortingOrder = canvas->m_SortingOrder;
    } else if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
        // Groups multiply: one of 0.5 inside another of 0.5 leaves 0.25.
        state.tint.a *= Clamp01(group->m_Alpha);
        state.blocksTouches &= group->m_BlocksTouches;
    } else if (const auto* button = dynamic_cast<const Button*>(&component)) {
        state.button = button;
        if (!button->m_IsInteractable) state.tint = state.tint * button->m_DisabledTint;
    } else if (dynamic_cast<const ScrollView*>(&component)) {
        const Bounds window = component.Object().Get<Rect>()->WorldBounds();
        // Inside nested scroll views only the overlap of their windows is left.
        state.clip = state.clip ? state.clip->Within(window) : window;
    }
}

bool IsRootCanvas(const SceneObject& object) {
    const Ref<Canvas> canvas = object.Get<Canvas>();
    return canvas && canvas->GetKind() != Canvas::Kind::Nested;
}

void Place(const SceneObject& object, PlacedGraphic state, std::vector<PlacedGraphic>& placed) {
    // A pass of its own, so that a graphic also gets what a component listed after it sets.
    for (const auto& component : object.Components()) Inherit(*component, state);
    for (const auto& component : object.Components()) {
        state.graphic = dynamic_cast<Graphic*>(component.get());
        if (state.graphic && state.graphic->IsRunning()) placed.push_back(state);
    }
    for (const SceneObject* child : object.Children()) {
        // A root canvas starts from its own entry in PlaceGraphics: it inherits nothing from here
        // and is not placed twice.
        if (child->IsActive() && !IsRootCanvas(*child)) Place(*child, state, placed);
    }
}

}  // namespace

Color PlacedGraphic::Tint() const { return tint.WithAlpha(tint.a * Clamp01(graphic->m_Alpha)); }

bool PlacedGraphic::IsVisible() const {
    const Vec3 scale = graphic->Object().Scale();
    return Tint().a > 0 && scale.x != 0 && scale.y != 0;
}

bool PlacedGraphic::TakesTouches() const { return hasRaycaster && blocksTouches && graphic->m_TakesTouches; }

std::vector<PlacedGraphic> PlaceGraphics(std::span<const Ref<Canvas>> rootCanvases) {
    std::vector<PlacedGraphic> placed;
    for (const Ref<Canvas>& canvas : rootCanvases) {
        if (!canvas || !canvas->IsRunning()) continue;
        const bool isInWorld = canvas->GetKind() == Canvas::Kind::InWorld;
        Place(canvas->Object(), {.isInWorld = isInWorld, .isDepthTested = isInWorld && canvas->m_IsDepthTested},
              placed);
    }
    std::ranges::stable_sort(placed, {},
                             [](const PlacedGraphic& one) { return std::pair(!one.isInWorld, one.sortingOrder); });
    return placed;
}
