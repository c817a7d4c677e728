#pragma once

#include "engine/ui/Rect.h"

namespace Kestrune::UI {

/// One heart of the refill popup.
class LifeIcon : public Component {
public:
    Ref<Rect> m_BackgroundImage;  ///< The empty heart.
    Ref<Rect> m_LifeImage;        ///< The filled one, in front of it.

    void Initialize(bool isActive) { m_LifeImage->Object().SetActive(isActive); }
};

}  // namespace Kestrune::UI
