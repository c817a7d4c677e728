#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class CanvasGroup;
class Label;
class Rect;

namespace Kestrune::InGameVFX {

/// A pooled bubble of text.
class GameLogMessageBase : public Component {
public:
    Vec3 InitialPosition = c_Zero;    ///< Of the group; filled in at creation.
    Ref<CanvasGroup> m_gameLogGroup;  ///< On the bubble's root, since hiding it is what hands the bubble back.
    Ref<Rect> m_gameLogRect;          ///< Resized to the text.
    Ref<Label> m_gameLogText;

    void OnCreated() override;

    CanvasGroup& GameLogGroup() const;
    /// Leaves the bubble active and transparent.
    void Initialize(std::string text);
};

}  // namespace Kestrune::InGameVFX
