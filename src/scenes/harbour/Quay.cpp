/*
 * Builds the waterside part of a level: berths for the boats, coloured queues for the passengers,
 * and the corners of the lane. AddQuay makes one parent for the berths and one for the queues,
 * fills both from the layout and the level, and then hands the two parents to a SlotsManager. The
 * helpers get an object that already stands in its place, add the component and the models to it,
 * and wire the component's references to what they built.
 */
#include "scenes/harbour/Quay.h"

#include "puzzle/extras/SlotRV.h"
#include "puzzle/quay/Slot.h"
#include "puzzle/quay/SlotsManager.h"
#include "puzzle/quay/Station.h"
#include "scenes/harbour/ColorTables.h"
#include "scenes/harbour/HarbourLayout.h"
#include "scenes/harbour/LevelFile.h"
#include "scenes/harbour/Signs.h"
#include "scenes/models/Quay.h"

namespace Harbour {
namespace {

constexpr float c_PassengerStagger = 0.07f;  // Any quicker, and not every hop gets its sound.
constexpr Vec2 c_SlotButtonSize{1.3f, 1.3f};
constexpr Vec3 c_SlotButtonPlace{0, 0.4f, 0.1f};

SceneObject& AddAt(SceneObject& parent, std::string name, Vec3 position) {
    SceneObject& child = parent.AddChild(std::move(name));
    child.SetLocalPosition(position);
    return child;
}

// Both looks of the berth are built at once and handed to the slot. Only a rewarded slot goes on
// to get a button and the SlotRV that ties the two together.
void AddSlot(SceneObject& root, bool isRewarded, int berthLength) {
    const Models::Berth berth = Models::AddBerth(root, berthLength);
    auto& slot = root.Add<Slot>();
    slot.m_ContainerParent = root.AddChild("Boat");
    slot.m_PassengerEnterPosition = root;
    slot.m_ParkingPosition = root;
    slot.m_LockedParent = berth.locked;
    slot.m_UnlockedParent = berth.open;
    slot.SetUnlockStatus(isRewarded);
    if (!isRewarded) return;

    const auto [canvas, button] =
        AddOfferButton(AddAt(root, "Offer", c_SlotButtonPlace), "slot-offer", c_SlotButtonSize);
    auto& offer = root.Add<SlotRV>();
    offer.m_UnlockButton = button.widget;
    offer.m_RVPanel = canvas;
    offer.m_Slot = slot;
    offer.m_IsLocked = true;
}

void AddQueue(SceneObject& root, ItemColor color, Int2 spots) {
    auto& queue = root.Add<Station>();
    queue.m_Color = color;
    queue.m_AreaGap = Models::c_QueueGap;
    queue.m_AreaXLimit = spots.x;
    queue.m_ModelMaterialController = AddBoatPaint(root, Models::AddQueueMat(root, spots));
    queue.m_ItemsParent = root.AddChild("Passengers");
}

}  // namespace

SlotsManager& AddQuay(SceneObject& levelRoot, const LevelFile& level, const HarbourLayout& layout) {
    SceneObject& root = levelRoot.AddChild("Quay");
    SceneObject& slots = root.AddChild("Slots");
    // Places past the level's open slots carry an offer: with openSlots at 3 and five places,
    // those at index 3 and 4 do.
    for (int i = 0; i < std::ssize(layout.slots); ++i)
        AddSlot(AddAt(slots, "Slot", layout.slots[i]), i >= level.openSlots, layout.berthLength);

    SceneObject& queues = root.AddChild("Queues");
    const std::vector<ItemColor> colors = level.BoatColors();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // Colours and places are read at the same index, so the layout needs at least as many
        // queue places as the level has boat colours.
        AddQueue(AddAt(queues, "Queue", layout.queues[i]), colors[i], layout.queueSpots);
    }

    auto& quay = root.Add<SlotsManager>();
    quay.m_SlotsParent = slots;
    quay.m_BoxesParent = queues;
    quay.m_ItemMoveDelay = c_PassengerStagger;
    quay.m_LeftBotPosition = AddAt(root, "Lane left bottom", layout.laneLeftBottom);
    quay.m_LeftTopPosition = AddAt(root, "Lane left top", layout.laneLeftTop);
    quay.m_RightBotPosition = AddAt(root, "Lane right bottom", layout.laneRightBottom);
    quay.m_RightTopPosition = AddAt(root, "Lane right top", layout.laneRightTop);
    // This is the free function, not level.BoatColors(). Its address is handed over, so the table
    // has to outlive the quay.
    quay.m_ColorSettingSO = &BoatColors();
    return quay;
}

}  // namespace Harbour
