/*
 * Fades a strength between 0 and 1, and scales the sea's swell by it to get a matrix for drawing.
 * It stays in the stage's list from creation to destruction, so that it can still ease out after
 * it is disabled.
 */
#include "engine/graphics/WaveFollower.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/graphics/Stage.h"
#include "engine/scene/World.h"

namespace {

constexpr float c_FadeTime = 0.3f;

}  // namespace

void WaveFollower::OnCreated() { GetWorld().GetStage().m_WaveFollowers.push_back(this); }

void WaveFollower::OnEnabled() { FadeTo(1); }

void WaveFollower::OnDisabled() { FadeTo(0); }

void WaveFollower::OnDestroyed() { std::erase(GetWorld().GetStage().m_WaveFollowers, this); }

float WaveFollower::Strength() const {
    return Lerp(m_FadeFrom, m_FadeTo, SmoothStep(static_cast<float>(Now() - m_FadeStart) / c_FadeTime));
}

void WaveFollower::FadeTo(float strength) {
    // Has to come before the other two fields change, as `Strength` reads them. A fade that is
    // reversed halfway then goes on from its current value without a jump.
    m_FadeFrom = Strength();
    m_FadeTo = strength;
    m_FadeStart = Now();
}

Mat4 WaveFollower::Displacement() const {
    const Vec3 pivot = Object().Position();
    const Vec3 swell = GetWorld().GetStage().CurrentEnvironment().sea.SwellAt(pivot, Now()) * Strength();
    // The small turn that takes "up" to the tilted surface's normal.
    const Quat tilt = glm::normalize(Quat(2, -swell.z * m_Tilt, 0, swell.x * m_Tilt));
    // Applied from the right: the pivot goes to the origin, the tilt turns about it, and the way
    // back adds the bob.
    return glm::translate(glm::translate(Mat4(1), pivot + c_Up * swell.y * m_Bob) * Mat4(tilt), -pivot);
}
