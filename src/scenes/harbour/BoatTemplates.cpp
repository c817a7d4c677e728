/*
 * Assembles the boats of the board, the ferry for extra passengers, and the passengers themselves.
 * Both boat builders go through AddContainer, which adds the animations, seats, paint and
 * container. BuildBoat then adds what the grid needs, a collider and a GridItem, and a cover if
 * the kind has one. All paint controllers made here point at the table from BoatColors().
 */
#include "scenes/harbour/BoatTemplates.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/WaveFollower.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/CanvasGroup.h"
#include "puzzle/board/GridItem.h"
#include "puzzle/board/HiddenItemBox.h"
#include "puzzle/board/VehicleAnimations.h"
#include "puzzle/extras/ExtraPassengersContainer.h"
#include "puzzle/quay/BoatSeat.h"
#include "puzzle/quay/ContainerColorless.h"
#include "puzzle/quay/Item.h"
#include "scenes/harbour/ColorTables.h"
#include "scenes/models/Boats.h"
#include "scenes/models/Passenger.h"

namespace Harbour {
namespace {

// How long each kind of boat is in the way of the next one to park.
constexpr float c_BackingOutSeconds = 0.3f;
constexpr float c_SinkingSeconds = 1.5f;
constexpr float c_FerryStaySeconds = 4;

constexpr float c_HullHeight = 0.45f;
constexpr float c_HullClearance = 0.02f;  // Keeps a boat from touching what lies in the next cell.

// Kind needs the Container fields that are set here; the caller sets what is special to its own
// kind through the returned reference. The cool-down becomes m_DestroyDuration: 0.3 seconds for a
// coloured boat, 1.5 for a colourless one and 4 for the ferry.
template <class Kind>
Kind& AddContainer(SceneObject& root, const Models::Boat& model, float coolDown) {
    auto& animations = root.Add<VehicleAnimations>();
    animations.m_AnimationTransform = model.tilt;
    animations.m_AngleMultiplier = model.tiltStrength;

    for (const Models::Seat& seat : model.seats) seat.point->Add<BoatSeat>().m_SeatModel = seat.marker;

    Kind& container = root.Add<Kind>();
    container.m_SlotsParent = model.seatsParent;
    container.m_ItemsParent = model.passengersParent;
    container.m_DestroyDuration = coolDown;
    container.m_ModelMaterialController = AddBoatPaint(root, model.paint);
    container.m_VehicleAnimations = animations;
    container.m_Arrow = model.arrow;
    container.m_ModelParent = model.model;
    return container;
}

HiddenItemBox& AddHiddenBox(const Models::Boat& model, int length) {
    const Models::Cover cover = Models::AddCover(model, length);
    auto& box = cover.object->Add<HiddenItemBox>();
    box.m_SkinnedMeshRenderer = cover.cloth;
    // At 55% of the time the curve is 10% of the way, so the other 90% falls in the last 45%.
    box.m_OpenCurve = {{0, 0}, {0.55f, 0.1f, 0.8f}, {1, 1}};  // Slow until the boat beneath begins to rise.
    box.m_CloseCurve = Ease::OutQuad;
    box.m_Canvas = cover.sign->Add<CanvasGroup>();
    return box;
}

void BuildBoat(SceneObject& root, BoatKind kind) {
    const Models::Boat model = Models::AddBoat(root, kind.length);
    // A colourless boat gets its colour here. A coloured one is left without, since BoatKind
    // doesn't say which colour it has.
    if (kind.isColorless) {
        AddContainer<ContainerColorless>(root, model, c_SinkingSeconds).SwapColor(ItemColor::colorless);
        Models::AddSinkingBubbles(root, kind.length);
    } else {
        AddContainer<Container>(root, model, c_BackingOutSeconds);
    }

    auto& hull = root.Add<BoxCollider>();
    // A boat of length 3 gets a hull 0.98 wide and 2.98 long, which leaves 0.01 free on each side
    // of its cells. The centre is raised by half the height so that the bottom lies at the root's
    // own level.
    hull.m_Size = {1 - c_HullClearance, c_HullHeight, kind.length - c_HullClearance};
    hull.m_Center = c_Up * c_HullHeight / 2.f;

    auto& boat = root.Add<GridItem>();
    boat.m_Size = {1, kind.length};
    boat.m_IsCellBlocker = true;
    boat.m_MoveCurve = c_SlideEase;
    boat.m_MoveDuration = c_SecondsPerCell;
    // AddContainer has to run before this, as it adds the VehicleAnimations fetched here.
    boat.m_VehicleAnimations = root.Get<VehicleAnimations>();
    boat.m_ModelParent = model.model;
    boat.m_AlignToWaves = model.waves->Get<WaveFollower>();
    if (kind.hasCover) boat.m_HiddenItemBox = AddHiddenBox(model, kind.length);
}

void BuildExtraBoat(SceneObject& root) {
    const Models::Boat model = Models::AddFerry(root);
    // Unlike BuildBoat, this adds no GridItem, so the ferry isn't a piece on the grid.
    auto& ferry = AddContainer<ExtraPassengersContainer>(root, model, c_FerryStaySeconds);
    ferry.m_Color = ItemColor::extraPassengers;
    ferry.m_InsidePassengerLocation = model.passengersParent;
    ferry.m_ColorSetting = &BoatColors();
    ferry.m_SpawnCurve = Ease::OutCubic;
}

void BuildPassenger(SceneObject& root) {
    // Goes from 0 up to 1 at half time and back to 0, so a scale driven by it ends where it began.
    // The move and the overshoot share it.
    static const AnimationCurve s_Hump{{0, 0}, {0.5f, 1}, {1, 0}};
    const Models::Passenger model = Models::AddPassenger(root);

    auto& body = root.Add<RigidBody>();
    body.m_IsKinematic = true;

    auto& passenger = root.Add<Item>();
    passenger.m_StandingModel = model.standing;
    passenger.m_SittingModel = model.sitting;
    passenger.m_Shadow = model.shadow;
    passenger.m_PhysicsBody = body;
    passenger.m_ModelMaterialController = AddBoatPaint(root, model.paint);
    passenger.m_MoveDuration = 0.3f;
    passenger.m_JumpHeight = 1.7f;
    passenger.m_MoveScale = {1.15f, 1.45f, 1.15f};
    passenger.m_MoveScaleCurve = s_Hump;
    passenger.m_AnticipationScale = {1.2f, 0.7f, 1.2f};
    passenger.m_AnticipationDuration = 0.08f;
    passenger.m_OvershootScale = {1.3f, 0.7f, 1.3f};
    passenger.m_OvershootDuration = 0.11f;
    passenger.m_OvershootCurve = s_Hump;
}

}  // namespace

Template BoatTemplate(std::string name, BoatKind kind) {
    // The kind is captured by value, because the build function runs after this call has returned.
    return {std::move(name), [kind](SceneObject& root) { BuildBoat(root, kind); }};
}

Template ExtraBoatTemplate() { return {"Ferry", BuildExtraBoat}; }

Template PassengerTemplate() { return {"Passenger", BuildPassenger}; }

}  // namespace Harbour
