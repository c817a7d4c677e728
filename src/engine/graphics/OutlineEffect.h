#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

/// While it is enabled, the camera on its object draws a line around opaque surfaces whose material `isOutlined`.
class OutlineEffect : public Component {
public:
    Color m_Color = Color::Hex(0x17324F);
    float m_Width = 0.0016f;  ///< As a fraction of the view's height.
};
