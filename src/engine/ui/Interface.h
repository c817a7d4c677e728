#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

class Button;
class Canvas;
class Graphic;
class Label;
class Layout;
class ScrollView;
class World;
struct PlacedGraphic;
struct Touch;
struct UIDrawList;

/// All the canvases of a world: it hands them touches, keeps their layout fresh, and turns them into triangles.
class Interface {
public:
    struct ReachableButton {
        Ref<Button> button;
        Vec2 pixel;  ///< A touch here lands on it.
    };

    explicit Interface(World& world) : m_World(world) {}

    /// At the start of a frame: presses, clicks and drags.
    void DispatchTouches();
    /// At the end of a frame: arranges layouts and lays out the labels that changed.
    void Rebuild();
    bool IsRebuilding() const { return m_IsRebuilding; }

    /// The frontmost graphic that takes a touch at a pixel, or absent. Canvases in the world are seen through the main
    /// camera, and lie behind every overlay.
    Ref<Graphic> Raycast(Vec2 pixel) const;

    /// The usable buttons that a touch would reach now, back to front.
    std::vector<ReachableButton> ReachableButtons() const;
    /// The buttons with a covered tint that take touches somewhere and that no touch would reach now.
    std::vector<Ref<Button>> CoveredButtons() const;
    /// The labels that are drawn now, back to front.
    std::vector<Ref<Label>> ShownLabels() const;

    /// Replaces the contents of `list`.
    void Draw(UIDrawList& list) const;

private:
    friend class Canvas;
    friend class Label;
    friend class Layout;

    /// A finger that came down on the interface.
    struct Press {
        int finger = 0;
        Vec2 start{0, 0};
        Vec2 last{0, 0};
        Ref<Button> button;
        Ref<ScrollView> scrollView;
        bool isDragging = false;
    };

    void BeginPress(const Touch& touch);
    void MovePress(Press& press, Vec2 pixel);
    void EndPress(const Press& press, bool isCancelled);
    Ref<Button> ButtonAt(Vec2 pixel) const;
    std::vector<Ref<Button>> CoveredAmong(const std::vector<PlacedGraphic>& placed) const;

    World& m_World;
    std::vector<Ref<Canvas>> m_RootCanvases;
    std::vector<Ref<Layout>> m_Layouts;  ///< Each before those above it.
    std::vector<Ref<Label>> m_ChangedLabels;
    std::vector<Press> m_Presses;
    bool m_IsRebuilding = false;
};
