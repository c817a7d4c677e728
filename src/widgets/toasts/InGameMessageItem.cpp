/*
 * Runs one toast from text to hiding. The rectangle is sized after the text is set, because the
 * size is measured from it. The callback comes last, when the item is already reset and can be
 * used again.
 */
#include "widgets/toasts/InGameMessageItem.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "widgets/text/MessageSize.h"

void InGameMessageItem::Initialize(std::string message, int yMove, float duration, Action onComplete) {
    Object().SetActive(true);
    m_Text->SetText(std::move(message));
    Rect::Of(Object()).SetSize(MessageSize(*m_Text));
    const Vec3 from = Object().Position();
    StartSequence(FadeMoveSequence(from, from + c_Up * static_cast<float>(yMove), 1 / duration, std::move(onComplete)));
}

TimedSequence InGameMessageItem::FadeMoveSequence(Vec3 fromPos, Vec3 toPos, float speed, Action onComplete) {
    for (float t = 0; t < 1;) {
        t += FrameTime() * speed;
        Object().SetPosition(Lerp(fromPos, toPos, t));
        // Opaque up to t = 0.5, half faded at 0.75, gone at 1.
        m_MessageGroup->m_Alpha = Clamp01(2 - 2 * t);
        co_await NextFrame();
    }
    // The next run starts from wherever the item stands, so it must return to its parent's origin.
    Object().SetLocalPosition(c_Zero);
    Object().SetActive(false);
    Invoke(onComplete);
}
