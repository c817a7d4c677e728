#pragma once

#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "puzzle/colors/ItemColor.h"

class Item;
class ModelMaterialController;

/// The queue in which passengers of one colour wait. Its spots snake from row to row.
class Station : public Component {
public:
    std::vector<Ref<Item>> m_Items;                           ///< Front first.
    std::vector<std::pair<Ref<Item>, int>> m_ItemAndIndexes;  ///< The spot that each stands on, or is jumping to.
    Ref<Transform> m_ItemsParent;                             ///< At the station's origin, unturned and unscaled.
    Vec3 m_AreaSize = c_Zero;
    Vec3 m_AreaOrigin = c_Zero;  ///< Spot 0.
    Vec2 m_AreaGap{0, 0};        ///< Between the spots of a row, and between rows.
    int m_AreaXLimit = 0;        ///< Spots in a row; 0 for one endless row.
    ItemColor m_Color = ItemColor::NA;
    Ref<ModelMaterialController> m_ModelMaterialController;  ///< Optional: paints the mat.
    int m_PreviewCount = 10;                                 ///< Spots that an editor shows.
    Ref<Transform> m_ExitPoint;

    /// Registers the passengers that were put under it, each once, and takes on the colour.
    void Initialize(ItemColor color);

    /// Sends a passenger to the end of the queue by a jump.
    void Enqueue(Item& item, float delay);
    void ItemAdded(Item& item);
    void ItemRemoved(Item& item);
    /// The index of a passenger's pair. When there is none it answers -1, and drops the pairs of destroyed passengers.
    int GetListElement(Item& item);

    /// Closes the gaps. Passengers in mid-jump make for their new spots instead of walking there.
    void RepositionItems(bool isAnimated);
    bool IsClosingUp() const { return m_RepositionSequence.IsRunning(); }

    std::vector<Ref<Item>> GetItems() const { return m_Items; }
    /// Registered or not.
    std::vector<Ref<Item>> GetItemsInEditor() const;
    ItemColor GetColor() const { return m_Color; }
    Ref<Transform> GetItemsParent() const { return m_ItemsParent; }

    /// Local positions: the next free spot; the one after all passengers, registered or not; any spot.
    Vec3 GetPosition() const { return GetPositionByIndex(static_cast<int>(m_Items.size())); }
    Vec3 GetPositionInEditor() const { return GetPositionByIndex(static_cast<int>(GetItemsInEditor().size())); }
    Vec3 GetPositionByIndex(int index) const;
    /// A point of the area, from shares of its width and depth.
    Vec3 GetPosition(float normalX, float normalY) const;
    /// Waiting passengers face the water.
    static Quat GetRotationInEditor() { return Euler(0, 180, 0); }

private:
    void JumpTo(Item& item, Vec3 spot, float delay);
    void RedirectJumps();
    void RenumberSpots();
    /// Moves all who stand a `share` of the way to the spot `steps` before their own, but not past their final one.
    void Advance(int steps, float share);
    void LayOutInstantly();
    TimedSequence CloseUpSequence();

    SequenceHandle m_RepositionSequence;
};
