#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Bounds.h"

/// The root of a tree of interface elements. They are drawn parents first, then children in their order; touches go to
/// whatever is drawn last, provided that a `Raycaster` serves it.
class Canvas final : public Component {
public:
    enum class Kind { Overlay, InWorld, Nested };

    /// An overlay is at least this large in its own units, and exactly so along one axis.
    static constexpr Vec2 c_ReferenceSize{1080, 1920};

    /// Covers the screen, above everything that cameras draw. World positions on it are screen pixels. Below another
    /// canvas it becomes a nested one that covers its parent.
    static Canvas& AddOverlay(SceneObject& object, int sortingOrder = 0);
    /// Stands in the scene, to be read by a camera that looks along its z axis. Scale the object to size it.
    static Canvas& AddInWorld(SceneObject& object, Vec2 size, int sortingOrder = 0);
    /// A branch of another canvas, drawn at a sorting order of its own.
    static Canvas& AddNested(SceneObject& object, int sortingOrder);

    int m_SortingOrder = 0;        ///< Higher is in front. Equals go by age, then by the hierarchy.
    bool m_IsDepthTested = false;  ///< In the world: whether nearer meshes hide it.

    Canvas(Kind kind, int sortingOrder) : m_SortingOrder(sortingOrder), m_Kind(kind) {}

    Kind GetKind() const { return m_Kind; }
    /// Pixels to an overlay's unit.
    static float OverlayScale(Int2 screenSize);

    void OnCreated() override;

private:
    void FitScreen();

    Kind m_Kind;
};
