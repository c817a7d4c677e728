#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class CanvasGroup;
class Label;

/// One toast. It sizes its rectangle to its text, rises, fades over the second half of its way, and hides.
class InGameMessageItem : public Component {
public:
    Ref<Label> m_Text;
    Ref<CanvasGroup> m_MessageGroup;

    /// `yMove` is in pixels.
    void Initialize(std::string message, int yMove, float duration, Action onComplete);

private:
    TimedSequence FadeMoveSequence(Vec3 fromPos, Vec3 toPos, float speed, Action onComplete);
};
