#pragma once

#include "engine/base/Color.h"
#include "engine/ui/Rect.h"

class UIPainter;

/// Something that a canvas draws in its object's `Rect`.
class Graphic : public Component {
public:
    Color m_Color = c_White;
    float m_Alpha = 1;            ///< Fades all of it, border or outline included.
    bool m_TakesTouches = false;  ///< Also while it is transparent.
    Vec2 m_TouchPadding{0, 0};    ///< Extra reach at each side.

    Rect& GetRect() const;

    virtual void Paint(UIPainter& painter) const = 0;

    void OnCreated() override { GetRect(); }

private:
    mutable Ref<Rect> m_Rect;
};
