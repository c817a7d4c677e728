#include "scenes/harbour/Signs.h"

#include "engine/graphics/Billboard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"

namespace Harbour {
namespace {

// About what a unit of the harbour covers of the reference screen, so that the skin's lines keep their weight.
constexpr float c_CanvasUnits = 75;

SceneObject& AddCanvas(SceneObject& place, Vec2 size) {
    SceneObject& canvas = place.AddChild("Canvas");
    Canvas::AddInWorld(canvas, size * c_CanvasUnits);
    canvas.SetLocalScale(1 / c_CanvasUnits);
    return canvas;
}

}  // namespace

Label& AddFlatLabel(SceneObject& place, Vec2 size) {
    SceneObject& canvas = AddCanvas(place, size);
    canvas.SetLocalRotation(Euler(90, 0, 0));
    canvas.Get<Canvas>()->m_IsDepthTested = true;
    return Skin::AddLabel(canvas, "Label", Skin::Fill(), "", size.y * c_CanvasUnits * 0.8f);
}

OfferButton AddOfferButton(SceneObject& place, std::string name, Vec2 size) {
    SceneObject& canvas = AddCanvas(place, size);
    canvas.Add<Billboard>();
    canvas.Add<Raycaster>();
    const auto button = Skin::AddButton(canvas, std::move(name), Skin::At({0, 0}, size * c_CanvasUnits), Skin::c_Amber);
    button.row.AddIcon("video");
    return {canvas, button};
}

}  // namespace Harbour
