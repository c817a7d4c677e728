/*
 * Shows a random face from the happy or the angry list: it pops up, rises, waits, shrinks and is
 * switched off again. An empty list shows nothing.
 */
#include "puzzle/board/traffic/EmojiController.h"

#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float c_PopDuration = 0.35f;

void Show(SceneObject& emoji, float duration) {
    emoji.SetActive(true);
    emoji.SetLocalScale(0);
    // The rise ends before the shrinking starts: with a duration of 4 it is over at 4 seconds, and
    // the shrinking begins at 4.35.
    Tween::MoveLocal(emoji, Axis::Y, 1, duration).Relative();
    Tween::Sequence(emoji)
        .Append(Tween::Scale(emoji, 1, c_PopDuration).Eased(Ease::OutBack))
        .AppendInterval(duration)
        .Append(Tween::Scale(emoji, 0, c_PopDuration).Eased(Ease::OutBack))
        .OnComplete([&emoji] {
            // The rise is relative, so without this reset the next showing would start one unit
            // higher.
            emoji.SetLocalPosition(c_Zero);
            emoji.SetActive(false);
        });
}

}  // namespace

void EmojiController::ShowHappyEmoji() {
    if (!m_HappyEmojis.empty()) Show(*GetWorld().GetRandom().Pick(m_HappyEmojis), m_ShowDuration);
}

void EmojiController::ShowAngryEmoji(float duration) {
    if (m_AngryEmojis.empty()) return;
    SceneObject& emoji = *GetWorld().GetRandom().Pick(m_AngryEmojis);
    if (!emoji.IsActive()) Show(emoji, duration == c_UsualDuration ? m_ShowDuration : duration);
}

void EmojiController::StopEmojis() {
    for (const Ref<SceneObject>& emoji : m_AngryEmojis) emoji->SetActive(false);
    for (const Ref<SceneObject>& emoji : m_HappyEmojis) emoji->SetActive(false);
}
