/*
 * Creates the three kinds of canvas, registers those that aren't nested with the world's
 * interface, and refits overlays when the screen is resized.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/World.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Rect.h"

Canvas& Canvas::AddOverlay(SceneObject& object, int sortingOrder) {
    if (object.GetInAncestors<Canvas>()) return AddNested(Rect::Of(object).Stretch().Object(), sortingOrder);
    Canvas& canvas = object.Add<Canvas>(Kind::Overlay, sortingOrder);
    canvas.FitScreen();
    object.GetWorld().OnScreenResized.Subscribe(&canvas, &Canvas::FitScreen);
    return canvas;
}

Canvas& Canvas::AddInWorld(SceneObject& object, Vec2 size, int sortingOrder) {
    Rect::Of(object).SetSize(size);
    return object.Add<Canvas>(Kind::InWorld, sortingOrder);
}

Canvas& Canvas::AddNested(SceneObject& object, int sortingOrder) {
    return object.Add<Canvas>(Kind::Nested, sortingOrder);
}

float Canvas::OverlayScale(Int2 screenSize) {
    // At 1080 by 2400 pixels the ratios are 1 and 1.25, so the scale is 1 and the overlay measures
    // 1080 by 2400 units. Clamping to 1 pixel keeps the scale above zero, as FitScreen divides by
    // it.
    const Vec2 ratio = Vec2(glm::max(screenSize, 1)) / c_ReferenceSize;
    return std::min(ratio.x, ratio.y);
}

void Canvas::OnCreated() {
    if (m_Kind == Kind::Nested) return;
    auto& canvases = GetWorld().GetInterface().m_RootCanvases;
    // Refs that no longer resolve are dropped whenever a root canvas joins.
    std::erase_if(canvases, [](Ref<Canvas> canvas) { return !canvas; });
    canvases.emplace_back(this);
}

void Canvas::FitScreen() {
    const Vec2 screen = GetWorld().ScreenSize();
    const float scale = OverlayScale(GetWorld().ScreenSize());
    Rect::Of(Object()).SetSize(screen / scale);
    Object().SetLocalScale(scale);
    Object().SetPosition({screen / 2.f, 0});
}
