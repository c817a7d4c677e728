/*
 * Builds a small harbour with moored and passing boats, a crowd, gulls and a lighthouse. A
 * `HarbourLayout` made for five slots gives the places, and nearly everything is set relative to
 * its quay. Loops with staggered starts move the boats and the crowd. The camera does not draw
 * straight to the screen: it fills a render target, which a full-size picture then shows beneath
 * the main menu.
 */
#include "core/Layers.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/OutlineEffect.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/RenderTarget.h"
#include "engine/ui/RawImage.h"
#include "scenes/harbour/HarbourLayout.h"
#include "scenes/harbour/HarbourScenery.h"
#include "scenes/models/Boats.h"
#include "scenes/models/Kit.h"
#include "scenes/models/Passenger.h"
#include "scenes/models/Quay.h"
#include "scenes/models/Seascape.h"
#include "scenes/skin/Box.h"

using namespace Models;
using namespace Palette;

namespace {

constexpr int c_PictureOrder = 280;  // Over the level's interface, under the main menu.

constexpr Color c_Crowd[] = {Palette::c_Red, c_Yellow, c_Blue, c_Pink, c_Green, c_Orange, c_Purple};

// Both poses are part of the model and exactly one is active. The shadow goes with the standing
// one.
SceneObject& AddTripper(SceneObject& parent, Vec3 position, Color color, bool isStanding) {
    SceneObject& object = AddPoint(parent, "Passenger", position);
    const Passenger passenger = AddPassenger(object);
    passenger.paint.Apply(PaintOf(color));
    passenger.sitting->SetActive(!isStanding);
    passenger.standing->SetActive(isStanding);
    passenger.shadow->SetActive(isStanding);
    return object;
}

SceneObject& AddPleasureBoat(SceneObject& parent, Vec3 position, float heading, int length, Color color, int aboard) {
    SceneObject& object = AddPoint(parent, "Boat", position);
    object.SetLocalRotation(Euler(0, heading, 0));
    const Boat boat = AddBoat(object, length);
    boat.paint.Apply(PaintOf(color));
    for (int i = 0; i < aboard; ++i) {
        // Seats fill from the last one backwards, so `aboard` must not exceed the number of seats.
        const Vec3 seat = boat.seats[boat.seats.size() - 1 - i].point->LocalPosition();
        // Steps of 2 through seven colours repeat none before the eighth passenger. Length 3 with
        // 4 aboard starts at 7 % 7 = 0 and gives red, blue, green and purple.
        AddTripper(*boat.passengersParent, seat, c_Crowd[(i * 2 + length + aboard) % std::size(c_Crowd)], false);
    }
    return object;
}

/// They sail through `middle` one after another, and come round again out of sight.
void AddPassingBoats(SceneObject& parent, Vec3 middle) {
    constexpr float reach = 25;
    constexpr Color colors[] = {c_Yellow, c_Purple, c_Cyan, c_Orange, c_LightGreen};
    for (int i = 0; i < std::ssize(colors); ++i) {
        // Lengths alternate between 2 and 3, with 4 and 5 aboard.
        SceneObject& boat = AddPleasureBoat(parent, middle, 90, 2 + i % 2, colors[i], 4 + i % 2);
        boat.GetInTree<ParticleSystem>()->m_Lifetime = {1.2f, 2.2f};
        AddLoop(boat, 45,
                [=, headStart = 0.46f + static_cast<float>(i) / std::size(colors)](SceneObject& object, float t) {
                    // `fract` brings a boat from one end back to the other. The head starts lie a
                    // fifth apart, which is 10 units on a path of 50: at t = 0 the first boat is 2
                    // left of the middle and the second 8 right of it. The values are captured by
                    // copy because the loop outlives this function.
                    object.SetLocalPosition(middle + c_Right * Lerp(-reach, reach, glm::fract(t + headStart)));
                });
    }
}

/// Little groups on the promenade, in which each hops in turn.
void AddCrowd(SceneObject& parent, Vec3 quay) {
    // The 21 people make seven groups of three, one for each entry of `c_Crowd`, which is indexed
    // by group without a wrap.
    for (int i = 0; i < 21; ++i) {
        const int group = i / 3;
        // Groups spread evenly about the quay's middle, every other one stands 0.7 deeper, and the
        // middle person of each a little deeper still. Number 4 is the middle of group 1: x is -2
        // * 1.45 = -2.9 and z is 0.7 + 0.7 + 0.25 = 1.65.
        const Vec3 place = quay + Vec3((group - 3) * 1.45f + (i % 3 - 1) * 0.36f, c_QuayHeight,
                                       0.7f + (group % 2) * 0.7f + (i % 3 == 1) * 0.25f);
        SceneObject& tripper = AddTripper(parent, place, c_Crowd[group], true);
        // The outer two of a group are turned 20 degrees to either side, to 160 and 200.
        tripper.SetLocalRotation(Euler(0, 180 + (i % 3 - 1) * 20, 0));
        // Only the standing body is moved, since a local position set on the tripper would replace
        // its place on the promenade.
        AddLoop(*tripper.Find("Standing"), 3, [lag = i * 0.37f](SceneObject& body, float t) {
            // One hop fills the first eighth of each round, and the rest is spent standing. The
            // arc is 0 at both ends, so nothing jerks, and peaks at 0.9 * 0.5 * 0.5 = 0.225.
            const float hop = glm::fract(t + lag) * 8;
            body.SetLocalPosition(c_Up * (hop < 1 ? 0.9f * hop * (1 - hop) : 0));
        });
    }
}

void AddCamera(SceneObject& root, Vec3 target) {
    const Quat rotation = Euler(33, 0, 0);
    // Stepping back 46 along the line of sight keeps the target in the middle of the view,
    // whatever the tilt.
    SceneObject& object = AddPoint(root, "Menu camera", target - rotation * c_Forward * 46.f);
    object.SetLocalRotation(rotation);
    Camera& camera = object.Add<Camera>();
    camera.m_IsMain = false;
    camera.m_Order = 1;
    camera.m_FieldOfView = 24;
    camera.m_FitAspect = HarbourView::c_FitAspect;
    camera.m_NearPlane = 10;
    camera.m_FarPlane = HarbourView::c_FarPlane;
    camera.m_CullingMask = {Layers::c_Default};
    object.Add<OutlineEffect>();

    // The view is shown as a picture just under the main menu, so that nothing of a level's interface that is still
    // closing shows over it.
    camera.m_Target = std::make_shared<RenderTarget>();
    SceneObject& screen = Skin::AddScreen(root, "Menu picture", c_PictureOrder);
    // The picture shares the camera's render target, so that must have been created first.
    Skin::AddBox(screen, "Picture", Skin::Fill()).Add<RawImage>().m_Target = camera.m_Target;
}

}  // namespace

Template MenuBackdropTemplate() {
    return Template("Menu backdrop", [](SceneObject& root) {
        // The board is a mere 1x1 and there are no colour queues; only the quay with its five
        // slots matters here.
        HarbourLayout layout({1, 1}, 5, 0);
        // Set before the shore is built, and used again for the skyline, which stands 2.4 behind
        // the promenade.
        layout.promenadeDepth = 2;
        AddShore(root, layout, {.streets = 1, .lean = 0});
        AddSkyline(AddPoint(root, "Skyline", layout.quay + Vec3(0, c_QuayHeight, layout.promenadeDepth + 2.4f)));
        AddCrowd(root, layout.quay);
        AddCamera(root, layout.quay + Vec3(0, 0, 0));

        // The moored boats take slots 0, 1, 3 and 4 and leave the middle one free.
        AddPleasureBoat(root, layout.slots[0], 180, 3, c_Pink, 4);
        AddPleasureBoat(root, layout.slots[1], 180, 4, c_Blue, 7);
        AddPleasureBoat(root, layout.slots[3], 180, 2, c_Green, 3);
        AddPleasureBoat(root, layout.slots[4], 180, 3, c_Orange, 5);
        AddPleasureBoat(root, layout.quay + Vec3(-3.7f, 0, -8.8f), 160, 2, Palette::c_Red, 4);
        AddPassingBoats(root, layout.quay + Vec3(0, 0, -4.95f));
        // One number sets each gull apart in height, path and start: 0.55 gives a height of 7.15
        // and a 5.6 where the first gull has 4.5.
        for (const float lag : {0.f, 0.12f, 0.55f}) {
            SceneObject& gull = AddPoint(root, "Gull", layout.quay + Vec3(0, 6.6f + lag, 0));
            AddGull(gull);
            Circle(gull, {4.5f + 2 * lag, 2}, 17, lag + 0.3f);
        }
        SceneObject& lighthouse = AddPoint(root, "Lighthouse", layout.quay + Vec3(3.7f, 0, -9.4f));
        lighthouse.SetLocalScale(0.85f);
        AddLighthouse(lighthouse);
        AddIsland(AddPoint(root, "Island", layout.quay + Vec3(-9.5f, 0, -8.5f)));
    });
}
