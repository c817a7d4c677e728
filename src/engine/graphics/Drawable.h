#pragma once

#include <cstddef>

#include "engine/scene/Component.h"

class DrawList;

/// A component that cameras see while it runs, if their culling mask has its object's layer.
class Drawable : public Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    virtual void AddTo(DrawList& list) const = 0;

private:
    std::size_t m_IndexOnStage = 0;
};
