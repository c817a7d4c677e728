#pragma once

#include "engine/scene/Component.h"
#include "scenes/harbour/HarbourLayout.h"

namespace Harbour {

/// Makes its object the camera placement from which a level fits the screen, and puts the offers in the corners of that
/// view. Both follow the window's size.
class Framing : public Component {
public:
    explicit Framing(HarbourLayout layout) : m_Layout(std::move(layout)) {}

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Frame();
    void FollowScreen();

    HarbourLayout m_Layout;
};

}  // namespace Harbour
