/*
 * Walks through a list of tutorial steps, showing each on the tutorial overlay as an optional text
 * and a hand that taps or drags. Tutorial stops the current hints, moves the index on and starts a
 * sequence that waits out the step's delay before it shows anything. That index is the state the
 * methods share: while it is negative no step is current, and CheckTutorialInput then accepts
 * every target.
 */
#include "modes/TutorialDriver.h"

#include "engine/scene/Transform.h"
#include "widgets/tutorial/TutorialManager.h"

namespace {

struct HintPoint {
    Vec3 point;
    SpaceType space;
};

HintPoint PointAt(Ref<Transform> object, Vec2 viewportFallback) {
    if (object) return {object->Position(), SpaceType::World};
    return {Vec3(viewportFallback, 0), SpaceType::Viewport};
}

}  // namespace

void TutorialDriver::TryStartTutorial(std::vector<TutorialData> steps) {
    m_TutorialData = std::move(steps);
    m_TutorialIndex = c_NotBegun;
    if (!m_TutorialData.empty()) Tutorial();
}

void TutorialDriver::Tutorial() {
    if (m_TutorialData.empty() || m_TutorialIndex == c_Finished) return;
    StopHints();
    // From c_NotBegun, which is -1, this reaches 0, the first step. With two steps the third call
    // reaches 2 and finishes, and later calls return early.
    if (++m_TutorialIndex < std::ssize(m_TutorialData)) {
        StartSequence(TutorialSequence(m_TutorialData[m_TutorialIndex]));
    } else {
        m_TutorialIndex = c_Finished;
    }
}

void TutorialDriver::StopHints() {
    StopAllSequences();
    if (const auto overlay = TutorialManager::Instance()) overlay->StopAll();
}

const TutorialDriver::TutorialData* TutorialDriver::CurrentStep() const {
    return m_TutorialIndex < 0 ? nullptr : &m_TutorialData[m_TutorialIndex];
}

bool TutorialDriver::CheckTutorialInput(Ref<Transform> target) const {
    const TutorialData* step = CurrentStep();
    return !step || step->m_TargetObject.Get() == target.Get();
}

// Takes the step by value, since m_TutorialData may be replaced while this waits.
TimedSequence TutorialDriver::TutorialSequence(TutorialData data) {
    const int step = m_TutorialIndex;
    co_await Seconds(data.m_Delay);
    // The tutorial moved on, finished or began again meanwhile.
    if (m_TutorialIndex != step) co_return;
    const Ref<TutorialManager> overlay = TutorialManager::Instance();
    if (!overlay) co_return;
    if (!data.m_Message.empty()) overlay->ShowText(data.m_Message);

    using Times = TutorialManager;
    const HintPoint target = PointAt(data.m_TargetObject, data.m_TargetPosition);
    if (data.isDrag) {
        const HintPoint end = PointAt(data.m_DragObject, data.m_DragPosition);
        overlay->HandDrag(target.point, end.point, target.space, end.space, 0, Times::c_DragDuration,
                          Times::c_TapDuration, Times::c_AlphaDuration, true, Times::c_GapDuration);
    } else {
        overlay->HandTap(target.point, target.space, 0, Times::c_TapDuration, Times::c_AlphaDuration, true,
                         Times::c_GapDuration);
    }
}
