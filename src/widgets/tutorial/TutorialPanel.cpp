/*
 * Runs a looping drag hint as two sequences that share m_IsRunning: one samples the pointer each
 * frame and sets the flag, the other animates the hand and waits while the flag is false. A cycle
 * is a press, a move and a lift with a rest after each, built from Advance and Rest, which both
 * wait through NextRunningFrame.
 */
#include "widgets/tutorial/TutorialPanel.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Rect.h"

namespace {

constexpr float c_PressSpeedFactor = 3;
/// Thirty frames of 0.01 s add up to a rounding error short of 0.3 s.
constexpr float c_TimeTolerance = 1e-5f;

}  // namespace

void TutorialPanel::OnCreated() { Object().SetActive(false); }

void TutorialPanel::StartTutorial(Vec3 from, Vec3 to) {
    m_Hand->Object().SetActive(false);
    Object().SetActive(true);
    m_IsRunning = false;
    // Without this, a restart would leave the old loops moving the same hand.
    StopAllSequences();
    // The points are converted once, so a camera that moves later does not shift the hint.
    const Camera& camera = *Camera::Main(GetWorld());
    StartSequence(WatchHold());
    StartSequence(DragHandSequence(camera.WorldToScreenPoint(from), camera.WorldToScreenPoint(to)));
}

void TutorialPanel::StopTutorial() {
    m_IsRunning = false;
    m_Hand->Object().SetActive(false);
    Object().SetActive(false);
}

// From the frame after the start on, so that the hint first shows in that frame.
TimedSequence TutorialPanel::WatchHold() {
    while (true) {
        co_await NextFrame();
        m_IsRunning = !GetWorld().GetInput().IsPointerDown();
        if (!m_IsRunning) m_Hand->Object().SetActive(false);
    }
}

TimedSequence TutorialPanel::DragHandSequence(Vec3 from, Vec3 to) {
    const Ref<SceneObject> hand = m_Hand->Object();
    auto isRunning = Until([this] { return m_IsRunning; });
    co_await isRunning;
    while (true) {
        hand->SetPosition(from);
        hand->SetActive(true);
        auto press =
            Advance(m_Speed * c_PressSpeedFactor, [=, this](float t) { hand->SetLocalScale(Lerp(m_Scale, 1.f, t)); });
        co_await press;
        auto beforeMove = Rest(m_Delay);
        co_await beforeMove;

        auto move =
            Advance(m_Speed, [=, this](float t) { hand->SetPosition(Lerp(from, to, m_MoveCurve.Evaluate(t))); });
        co_await move;
        auto afterMove = Rest(m_Delay);
        co_await afterMove;

        auto lift =
            Advance(m_Speed * c_PressSpeedFactor, [=, this](float t) { hand->SetLocalScale(Lerp(1.f, m_Scale, t)); });
        co_await lift;
        hand->SetActive(false);
        auto hidden = Rest(m_Delay);
        co_await hidden;
    }
}

// Steps t by frame time times speed, clamped so that the last call gets exactly 1. At speed 3 and
// 0.1 s a frame, apply gets 0.3, 0.6, 0.9 and 1. A speed of 0 would never finish.
TimedSequence TutorialPanel::Advance(float speed, std::function<void(float)> apply) {
    for (float t = 0; t < 1;) {
        t += FrameTime() * speed;
        apply(Clamp01(t));
        auto frame = NextRunningFrame();
        co_await frame;
    }
}

TimedSequence TutorialPanel::Rest(float seconds) {
    for (float waited = 0; waited < seconds - c_TimeTolerance;) {
        auto frame = NextRunningFrame();
        co_await frame;
        // Counts only the frame that resumes it, so time spent held off does not shorten the rest.
        waited += FrameTime();
    }
}

TimedSequence TutorialPanel::NextRunningFrame() {
    co_await NextFrame();
    auto isRunning = Until([this] { return m_IsRunning; });
    co_await isRunning;
}
