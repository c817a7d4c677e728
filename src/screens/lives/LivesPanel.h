#pragma once

#include <string>

#include "widgets/family/ButtonPanel.h"

class Label;

namespace Kestrune::UI {

/// The lives widget: a count, and the time to the next life.
class LivesPanel : public ButtonPanel {
public:
    Ref<Label> m_LivesText;
    Ref<Label> m_TimeToNextLifeText;

    void Initialize() {}
    void OnLivesChanged(int lives);
    void OnTimeToNextLifeChanged(const std::string& remainingTime);
};

}  // namespace Kestrune::UI
