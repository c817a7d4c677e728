/*
 * Turns the first touch in each frame's list into start, slide and finish events, measuring slides
 * from where that touch began.
 */
#include "controls/SlideController.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"

void SlideController::OnFrame() {
    const auto touches = GetWorld().GetInput().Touches();
    if (touches.empty()) return;

    // On a screen 1000 pixels wide, a 100-pixel slide is 0.1 on either axis, and the default
    // multiplier reports 0.3.
    const Vec2 position = touches.front().position / static_cast<float>(GetWorld().ScreenSize().x);
    switch (touches.front().phase) {
        case TouchPhase::Began:
            m_InitialTouchPosition = position;
            SetStartTouch();
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: SlideDisplacement((position - m_InitialTouchPosition) * m_TouchMultiplier); break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: SetFinishTouch(); break;
    }
}
