#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"

/// A window on taller content, which is dragged up and down and glides on when let go. Everything below it is clipped
/// to its rectangle. A drag may begin on any graphic of it that takes touches. For overlays only.
class ScrollView final : public Layout {
public:
    Ref<Rect> m_Content;   ///< A child.
    float m_Friction = 3;  ///< A glide slows by a factor of e this many times a second.

    /// 0 shows the bottom of the content and 1 the top. It holds when the content's height changes.
    float VerticalPosition() const { return m_Position; }
    void SetVerticalPosition(float position);

    void Arrange() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    friend class Interface;

    void Grab();
    void Drag(float pixels);
    void Release() { m_IsHeld = false; }
    void MoveContent(float distance);
    float Travel() const;

    float m_Position = 1;
    float m_Speed = 0;
    bool m_IsHeld = false;
};
