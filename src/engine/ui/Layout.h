#pragma once

#include "engine/scene/Component.h"

/// Places the rectangles below it at the end of every frame in which it runs, inner layouts first.
class Layout : public Component {
public:
    virtual void Arrange() = 0;

    void OnEnabled() override;
    void OnDisabled() override;
};
