#pragma once

#include "engine/scene/Component.h"

/// The debug key M shows a toast.
class InGameMessageTest : public Component {
public:
    void OnFrame() override;
};
