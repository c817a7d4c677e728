/*
 * Runs a countdown on a card and reports how it went. `Play` shows the object and starts the
 * sequence, which updates the text and the bar each frame, then reveals the ending and raises
 * `OnFinished`.
 */
#include "platform/services/HouseCard.h"

#include <cmath>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void HouseCard::OnCreated() {
    m_LinkButton->OnClick.Subscribe(this, [this] { OnClicked.Raise(); });
    for (const Ref<Button>& button : m_CloseButtons) button->OnClick.Subscribe(this, &HouseCard::Close);
}

void HouseCard::Play(bool isRewarded) {
    m_Ending->SetActive(false);
    Object().SetActive(true);
    StartSequence(CountDown(isRewarded));
}

TimedSequence HouseCard::CountDown(bool isRewarded) {
    // Rounding up keeps the text from reaching 0: with 2.4 of 3 seconds left it says 3, and the
    // bar stands at 0.2. A duration of zero skips the loop and so the division.
    for (float left = m_Duration; left > 0; left -= FrameTime()) {
        m_Status->SetText(fmt::format("{} in {}", isRewarded ? "Reward" : "Ends", static_cast<int>(std::ceil(left))));
        m_Progress->m_FillAmount = 1 - left / m_Duration;
        co_await NextFrame();
    }
    m_Status->SetText(isRewarded ? "Reward earned!" : "Thanks for watching!");
    m_Progress->m_FillAmount = 1;
    m_Ending->SetActive(true);
    m_Ending->SetLocalScale(0.6f);
    Tween::Scale(*m_Ending, 1, 0.25f).Eased(Ease::OutBack);
    OnFinished.Raise();
}

void HouseCard::Close() {
    // Hidden before the event, so that a listener which plays the card again doesn't have it
    // hidden afterwards.
    Object().SetActive(false);
    OnClosed.Raise();
}
