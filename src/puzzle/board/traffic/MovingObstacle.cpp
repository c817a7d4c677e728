/*
 * Moves an obstacle along its path, with progress counted in segments and folded so that it walks
 * forth and back. Entering a segment or reversing sets a new speed and starts a turn. Turns and
 * boats ahead both make it wait by setting `m_StopTime`, which `OnFrame` checks before it moves
 * on.
 */
#include "puzzle/board/traffic/MovingObstacle.h"

#include "engine/graphics/Animator.h"
#include "engine/physics/Collider.h"
#include "puzzle/board/GridItem.h"
#include "puzzle/board/traffic/EmojiController.h"

namespace {

constexpr float c_HalfTurn = 180;
constexpr float c_SmallestTurn = 0.001f;
constexpr float c_WidestSwing = 0.5f;
constexpr float c_ShortestSegment = 0.001f;
constexpr float c_HeadOn = 0.8f;  // The cosine of the widest angle at which a boat still hits.

}  // namespace

void MovingObstacle::OnStart() {
    m_N = static_cast<int>(m_Path.size()) - 1;
    m_ModelRest = m_Model->LocalPosition();
}

void MovingObstacle::OnFrame() {
    if (m_N < 1 || Now() - m_StopTime < m_StopDuration) return;
    m_Animator->SetFlag("Walk", true);
    m_T += FrameTime() * m_Speed;

    const auto segments = static_cast<float>(m_N);
    // With 2 segments a lap is 4 long. At `m_T` 2.5, `along` is 2 - 0.5 = 1.5: halfway along the
    // second segment, on the way back.
    const float lap = std::fmod(m_T, 2 * segments);
    const float along = segments - std::abs(lap - segments);
    // At the far end `along` equals `m_N`, and the limit keeps `m_To` inside the path.
    const int segment = std::min(static_cast<int>(along), m_N - 1);
    const float direction = lap >= segments ? -1 : 1;
    // `m_From` starts at -1, so the first frame always gets in here and sets the speed, which is 0
    // until then.
    if (segment != m_From || direction != m_Dir) {
        m_From = segment;
        m_To = segment + 1;
        m_Dir = direction;
        const Vec3 stretch = m_Path[m_To] - m_Path[m_From];
        m_Speed = m_MoveSpeed / std::max(glm::length(stretch), c_ShortestSegment);
        StartSequence(TurnSequence(direction * stretch));
    }
    Object().SetPosition(Lerp(m_Path[m_From], m_Path[m_To], along - static_cast<float>(segment)));
}

void MovingObstacle::OnTriggerStayed(Collider& other) {
    const Ref<GridItem> boat = other.Object().Get<GridItem>();
    if (!boat) return;
    const Vec3 toBoat = boat->Object().Position() - Object().Position();
    // Each call with a boat in front renews the wait, so it walks on only `m_StopDuration` after
    // the last one.
    if (glm::dot(Object().Forward(), toBoat) > 0) {
        m_StopTime = Now();
        m_Animator->SetFlag("Walk", false);
    }
    const Vec3 travel = boat->Object().Forward() * (boat->GetIsForward() ? 1.f : -1.f);
    if (other.m_IsTrigger && glm::dot(travel, NormalizedOrZero(-toBoat)) > c_HeadOn) OnItemHit.Raise(*this, *boat);
}

// `OnStart` counts the segments, so the path has to be set before that.
void MovingObstacle::SetPath(std::vector<Vec3> path) { m_Path = std::move(path); }

void MovingObstacle::Stop() {
    m_EmojiController->ShowAngryEmoji(1);
    StopAllSequences();
    SetEnabled(false);
    m_Animator->CrossFade("Stop", 0);
    CallAfter(0.7f, [this] { m_HitParticle->SetActive(true); });
}

void MovingObstacle::DisappearMovingObstacle() {
    StopAllSequences();
    SetEnabled(false);
    Tween::Scale(Object(), 0, 0.35f).Eased(Ease::InOutSine);
}

TimedSequence MovingObstacle::TurnSequence(Vec3 direction) {
    const float angle = AngleBetween(Object().Forward(), direction);
    // Walking straight on needs no pause, and the division below needs an angle above zero.
    if (angle < c_SmallestTurn) co_return;
    const Quat from = Object().Rotation();
    const Quat to = LookRotation(direction);
    const float speed = m_RotateSpeed * c_HalfTurn / angle;
    const Vec3 swing = c_Forward * c_WidestSwing * angle / c_HalfTurn;
    // It stands while it turns, and a moment longer.
    m_StopTime = Now() + 1 / speed - 0.9f * m_StopDuration;

    for (float progress = 0; progress < 1;) {
        progress += FrameTime() * speed;
        Object().SetRotation(Slerp(from, to, progress));
        m_Model->SetLocalPosition(m_ModelRest + swing * m_RotateCurve.Evaluate(progress));
        co_await NextFrame();
    }
    // The last step can overshoot 1, so the final pose is set exactly.
    Object().SetRotation(to);
    m_Model->SetLocalPosition(m_ModelRest);
}
