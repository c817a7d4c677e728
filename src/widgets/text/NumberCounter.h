#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

class Label;

/// Shows a whole number on its object's label, abbreviated from 1000 up, and counts up to a higher one in steps.
class NumberCounter : public Component {
public:
    Ref<Label> Text;
    int CountFPS = 30;
    float Duration = 1;  ///< Seconds that a count takes at the most.

    /// "999", "1.2k", "12k", "3m".
    static std::string ScoreShow(int score);

    /// What the counter stands for: the end of a running count.
    int Value() const { return _value; }
    void SetValue(int value);
    /// Only a rise on a shown counter is counted; any other change is shown at once.
    void SetValue(int value, float delay);
    /// Changes the text alone, not `Value`.
    void SetValueInstantly(int value);
    void UpdateText(int newValue, float delay);

    void OnCreated() override;
    void OnDisabled() override;

private:
    TimedSequence CountText(int newValue, float delay);
    void Show(int value);

    int _value = 0;
    SequenceHandle CountingSequence;
    std::optional<int> m_CountEnd;  ///< Set while a count is under way.
};
