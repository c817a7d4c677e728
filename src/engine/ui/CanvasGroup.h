#pragma once

#include "engine/scene/Component.h"

/// Settings for every interface element on its object and below it. Groups inside groups multiply.
class CanvasGroup final : public Component {
public:
    float m_Alpha = 1;
    bool m_IsInteractable = true;  ///< When off, its buttons still stop touches but don't respond.
    bool m_BlocksTouches = true;   ///< When off, touches pass through.
};
