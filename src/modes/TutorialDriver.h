#pragma once

#include <vector>

#include "core/level/LevelObject.h"

/// Shows a level's tutorial steps one at a time. The game mode decides what moves it on.
class TutorialDriver : public Component {
public:
    using TutorialData = Kestrune::Core::TutorialData;

    /// Ends whatever an earlier level left, and begins the first of `steps`, if there is one.
    void TryStartTutorial(std::vector<TutorialData> steps);
    /// On to the next step.
    void Tutorial();
    /// Hides the hints, also one that is still waiting out its delay. The step stays current.
    void StopHints();

    /// Null before the first step, after the last, and in a level without steps.
    const TutorialData* CurrentStep() const;
    /// True when no step is current, or `target` is the current step's.
    bool CheckTutorialInput(Ref<Transform> target) const;

private:
    static constexpr int c_NotBegun = -1;
    static constexpr int c_Finished = -2;

    TimedSequence TutorialSequence(TutorialData data);

    std::vector<TutorialData> m_TutorialData;
    int m_TutorialIndex = c_NotBegun;
};
