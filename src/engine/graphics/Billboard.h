#pragma once

#include "engine/scene/Component.h"

/// Keeps its object turned as the main camera is, so that what lies in its xy plane is seen face on.
class Billboard final : public Component {
public:
    float m_Spin = 0;  ///< Degrees per second about the screen's vertical, from face on whenever it is enabled.

    void OnEnabled() override;
    void OnFrame() override;

private:
    double m_EnabledAt = 0;
};
