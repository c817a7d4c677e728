/*
 * Writes the lives count and the finished time text to their labels, with "∞" standing for the
 * count `c_InfiniteLives`.
 */
#include "screens/lives/LivesPanel.h"

#include "engine/ui/Label.h"
#include "screens/lives/LivesAmount.h"

namespace Kestrune::UI {

void LivesPanel::OnLivesChanged(int lives) {
    m_LivesText->SetText(lives == c_InfiniteLives ? "∞" : std::to_string(lives));
}

void LivesPanel::OnTimeToNextLifeChanged(const std::string& remainingTime) {
    m_TimeToNextLifeText->SetText(remainingTime);
}

}  // namespace Kestrune::UI
