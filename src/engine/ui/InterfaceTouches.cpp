/*
 * Turns a frame's touches into button presses and scroll drags, and finds which buttons a finger
 * can get to. It all rests on a list of screen quads, made afresh for each query in drawing order
 * and searched from its end, so the graphic drawn last wins. A finger that lands on a graphic gets
 * a press, which BeginPress opens, MovePress follows and EndPress closes. ReachableButtons and
 * CoveredAmong put the same hit test to sample points, so they go by what a real touch would hit.
 */
#include <ranges>

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "engine/ui/PlacedGraphic.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr float c_DragThreshold = 20;  ///< In overlay units. A finger that moves less is still tapping.

/// Where on the screen a graphic takes touches.
struct TouchArea {
    Graphic* graphic;
    Quad corners;
    std::optional<Bounds> clip;

    bool Contains(Vec2 pixel) const {
        if (clip && !clip->Contains(pixel)) return false;
        // Inside is to one side of all four edges, and a quad scaled to nothing has no sides.
        bool isLeft = false, isRight = false;
        for (int i = 0; i < 4; ++i) {
            const Vec2 edge = corners[(i + 1) % 4] - corners[i];
            const Vec2 toPixel = pixel - Vec2(corners[i]);
            // The sign tells the side: for an edge from (0, 0) to (0, 10) and a pixel at (3, 5)
            // this is 0 * 5 - 10 * 3 = -30, so the pixel is to the right.
            const float side = edge.x * toPixel.y - edge.y * toPixel.x;
            isLeft |= side > 0;
            isRight |= side < 0;
        }
        // A pixel right on an edge gives zero there and leaves the verdict to the other edges.
        // Either turn will do, so a mirrored quad takes touches too.
        return isLeft != isRight;
    }

    Vec2 At(Vec2 share) const {
        return Lerp(Lerp(corners[0], corners[3], share.x), Lerp(corners[1], corners[2], share.x), share.y);
    }
};

/// Back to front.
std::vector<TouchArea> TouchAreas(const World& world, const std::vector<PlacedGraphic>& graphics) {
    const Ref<Camera> camera = Camera::Main(world);
    std::vector<TouchArea> areas;
    for (const PlacedGraphic& placed : graphics) {
        if (!placed.TakesTouches()) continue;
        const SceneObject& object = placed.graphic->Object();
        // Needs a main camera that draws the layer. This also keeps a null camera from being used
        // below.
        if (placed.isInWorld && !(camera && camera->m_CullingMask.Contains(object.Layer()))) continue;

        Quad corners = placed.graphic->GetRect().LocalBounds().Grown(placed.graphic->m_TouchPadding).Corners();
        for (Vec3& corner : corners) {
            corner = object.PointToWorld(corner);
            if (placed.isInWorld) corner = camera->WorldToScreenPoint(corner);
        }
        // A corner level with the camera or behind it has no usable place on the screen, so the
        // whole graphic is dropped.
        if (placed.isInWorld && std::ranges::any_of(corners, [](Vec3 corner) { return corner.z <= 0; })) continue;
        areas.push_back({placed.graphic, corners, placed.clip});
    }
    return areas;
}

Graphic* Frontmost(const std::vector<TouchArea>& areas, Vec2 pixel) {
    const auto hit =
        std::find_if(areas.rbegin(), areas.rend(), [pixel](const TouchArea& area) { return area.Contains(pixel); });
    return hit == areas.rend() ? nullptr : hit->graphic;
}

// A graphic with no button above it gives null, yet it still covers what lies behind it, as
// Frontmost has already settled on it.
Ref<Button> ButtonOf(const Graphic* graphic) { return graphic ? graphic->Object().GetInAncestors<Button>() : nullptr; }

/// A pixel of `area` that leads to `button`: its middle, or else a place nearer to an edge.
std::optional<Vec2> FindReach(const std::vector<TouchArea>& areas, const TouchArea& area, Ref<Button> button,
                              Int2 screen) {
    // Up to 25 places are tried. On an upright area of 100 by 40 the first is (50, 20) from corner
    // 0 and the second (25, 20).
    constexpr std::array shares{0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
    for (const float y : shares) {
        for (const float x : shares) {
            const Vec2 pixel = area.At({x, y});
            // Buttons are compared and not graphics, so a place where another graphic of the same
            // button lies in front counts as well.
            if (Bounds{{0, 0}, screen}.Contains(pixel) && ButtonOf(Frontmost(areas, pixel)) == button) return pixel;
        }
    }
    return std::nullopt;
}

}  // namespace

Ref<Graphic> Interface::Raycast(Vec2 pixel) const {
    return Frontmost(TouchAreas(m_World, PlaceGraphics(m_RootCanvases)), pixel);
}

std::vector<Interface::ReachableButton> Interface::ReachableButtons() const {
    const std::vector<TouchArea> areas = TouchAreas(m_World, PlaceGraphics(m_RootCanvases));
    std::vector<ReachableButton> reachable;
    for (const TouchArea& area : areas) {
        const Ref<Button> button = ButtonOf(area.graphic);
        // A button with several graphics is listed once, but one whose earlier area led nowhere
        // gets another try with the next.
        if (!button || !button->IsUsable() || std::ranges::count(reachable, button, &ReachableButton::button)) continue;
        if (const auto pixel = FindReach(areas, area, button, m_World.ScreenSize()))
            reachable.push_back({button, *pixel});
    }
    return reachable;
}

std::vector<Ref<Button>> Interface::CoveredButtons() const { return CoveredAmong(PlaceGraphics(m_RootCanvases)); }

std::vector<Ref<Button>> Interface::CoveredAmong(const std::vector<PlacedGraphic>& placed) const {
    // One whose touches are switched off, or that is fading in with them off, is left as it is.
    const std::vector<TouchArea> areas = TouchAreas(m_World, placed);
    std::vector<Ref<Button>> reached;
    std::vector<Ref<Button>> covered;
    for (const TouchArea& area : areas) {
        const Ref<Button> button = ButtonOf(area.graphic);
        if (!button || button->m_CoveredTint == c_White || std::ranges::count(reached, button)) continue;
        if (FindReach(areas, area, button, m_World.ScreenSize())) {
            reached.push_back(button);
            // One area that can be reached is enough, and takes back the verdict of an earlier
            // area of the same button.
            std::erase(covered, button);
        } else if (!std::ranges::count(covered, button)) {
            covered.push_back(button);
        }
    }
    return covered;
}

void Interface::DispatchTouches() {
    // A copy, since a handler may cancel the touches.
    const std::span<const Touch> live = m_World.GetInput().Touches();
    const std::vector<Touch> touches(live.begin(), live.end());

    // A finger may have gone, or come down anew, with no word of its end.
    std::erase_if(m_Presses, [&](const Press& press) {
        const auto touch = std::ranges::find(touches, press.finger, &Touch::finger);
        const bool isLost = touch == touches.end() || touch->phase == TouchPhase::Began;
        // Ended as cancelled, so the button comes up without a click.
        if (isLost) EndPress(press, true);
        return isLost;
    });

    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            BeginPress(touch);
            continue;
        }
        const auto press = std::ranges::find(m_Presses, touch.finger, &Press::finger);
        // A finger that came down on no graphic has no press, and is ignored until it comes down
        // again.
        if (press == m_Presses.end()) continue;
        // The end of a touch is a move first, so its last position decides whether the finger is
        // still on the button.
        MovePress(*press, touch.position);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
            EndPress(*press, touch.phase == TouchPhase::Cancelled);
            m_Presses.erase(press);
        }
    }
}

void Interface::BeginPress(const Touch& touch) {
    const Ref<Graphic> hit = Raycast(touch.position);
    if (!hit) return;
    Press press{touch.finger, touch.position, touch.position};
    const Ref<Button> button = ButtonOf(hit.Get());
    // A button or scroll view that another finger already holds is not taken, so two fingers never
    // work the same one. The press itself is still kept.
    if (button && button->IsUsable() && !std::ranges::count(m_Presses, button, &Press::button)) press.button = button;
    const Ref<ScrollView> scrollView = hit->Object().GetInAncestors<ScrollView>();
    if (scrollView && scrollView->IsRunning() && !scrollView->m_IsHeld) press.scrollView = scrollView;
    m_Presses.push_back(press);

    if (press.scrollView) press.scrollView->Grab();
    if (press.button) press.button->SetPressed(true);
}

void Interface::MovePress(Press& press, Vec2 pixel) {
    if (press.scrollView) {
        // Once a drag, the press stays one, even if the finger comes back to its start. At an
        // overlay scale of 2 it takes more than 40 pixels.
        press.isDragging |=
            std::abs(pixel.y - press.start.y) > c_DragThreshold * Canvas::OverlayScale(m_World.ScreenSize());
        // Until the drag begins, `last` stays at the start, so the first step makes up the whole
        // way: a finger that went from 100 over 110 to 125 at scale 1 moves the content by 25 at
        // once.
        if (press.isDragging) press.scrollView->Drag(pixel.y - std::exchange(press.last, pixel).y);
    }
    if (!press.button) return;
    // A face that has sunk away from under the finger doesn't end the press.
    const Ref<Transform> face = press.button->IsPressed() ? press.button->m_Face : nullptr;
    // The depth is scaled to pixels: with a depth of 6 and a parent scale of 2, a finger at height
    // 100 is also tried at 88.
    const Vec2 sunk(0, face && face->Parent() ? press.button->m_SinkDepth * face->Parent()->Scale().y : 0);
    const bool isOver = ButtonAt(pixel) == press.button || (face && ButtonAt(pixel - sunk) == press.button);
    // A finger that slides off and back presses the button again, unless it has begun to drag.
    press.button->SetPressed(isOver && !press.isDragging && press.button->IsUsable());
}

void Interface::EndPress(const Press& press, bool isCancelled) {
    if (press.scrollView) press.scrollView->Release();
    // A finger that slid off or began to drag has already let the button up, so there is no click.
    if (!press.button || !press.button->IsPressed()) return;
    press.button->SetPressed(false);
    if (press.button && !isCancelled) press.button->OnClick.Raise();
}

Ref<Button> Interface::ButtonAt(Vec2 pixel) const { return ButtonOf(Raycast(pixel).Get()); }
