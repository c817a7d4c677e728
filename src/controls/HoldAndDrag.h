#pragma once

#include "controls/PointerDrag.h"

/// Its object follows the pointer at the z where it started, and may glide home when it is let go.
class HoldAndDrag : public PointerDrag {
public:
    bool m_CanTranslate = true;
    bool m_ReturnInitialPos = false;
    float m_ReturnLerpTime = 0.1f;  ///< The share of the way home that each frame covers.

    bool m_Holding = true;  ///< Until the first release, so nothing glides before then.
    Vec3 m_InitialPosition = c_Zero;
    float m_InitialZ = 0;

    void OnStart() override;
    void OnFrame() override;
    void OnPointerPressed() override;
    void OnPointerDragged() override;
    void OnPointerReleased() override;
};
