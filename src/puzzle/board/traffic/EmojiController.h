#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Pops a face up over its object.
class EmojiController : public Component {
public:
    static constexpr float c_UsualDuration = -1;

    std::vector<Ref<SceneObject>> m_HappyEmojis;
    std::vector<Ref<SceneObject>> m_AngryEmojis;
    float m_ShowDuration = 4;

    void ShowHappyEmoji();
    /// Does nothing when the one that it picks is showing already.
    void ShowAngryEmoji(float duration = c_UsualDuration);
    void StopEmojis();
};
