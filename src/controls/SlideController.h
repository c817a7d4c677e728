#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// Reports how far the first finger has slid. Both axes count in screen widths, so a slide keeps its direction.
class SlideController : public Component {
public:
    static inline StaticEvent<> OnStartTouch;
    /// Every frame that the finger stays down, with the whole way since it came down, times `m_TouchMultiplier`.
    static inline StaticEvent<Vec2> OnSlide;
    static inline StaticEvent<> OnFinishTouch;

    float m_TouchMultiplier = 3;
    float m_MoveSensitivity = 200;  ///< Has no effect.
    Vec2 m_InitialTouchPosition{0, 0};

    static void SetStartTouch() { OnStartTouch.Raise(); }
    static void SlideDisplacement(Vec2 displacement) { OnSlide.Raise(displacement); }
    static void SetFinishTouch() { OnFinishTouch.Raise(); }

    void OnFrame() override;
};
