/*
 * Emits particles from a timed sequence and draws them from formulas of their age. Play starts the
 * sequence, which calls Emit each time a particle is due; Emit fixes all of a particle's random
 * values at birth. AddTo then works out position, turn, size and opacity anew for each frame
 * without changing the particle. Dead particles stay in the list until the next Emit, so whatever
 * reads the list has to ask IsAlive.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/World.h"

namespace {

/// A longer move within one frame is a jump to another place, and leaves no trail.
constexpr float c_LongestTrailStep = 10;

float Draw(Random& random, FloatRange range) { return Lerp(range.low, range.high, random.Unit()); }

/// Evenly spread over the directions within `halfAngle` of `axis`.
Vec3 DirectionInCone(Random& random, Vec3 axis, float halfAngle) {
    // Equal steps along the axis cut equal areas from a sphere, so a uniform draw here spreads
    // directions evenly, where a uniform angle would crowd them at the axis. A half angle of 180
    // gives 1 to -1, the whole sphere.
    const float along = Lerp(1.f, std::cos(glm::radians(halfAngle)), random.Unit());
    const float aside = std::sqrt(std::max(0.f, 1 - along * along));
    const float turn = random.Range(0.f, 2 * c_Pi);
    // Must not be parallel to the axis, or the look rotation would be undefined.
    const Vec3 notAxis = std::abs(axis.y) > std::abs(axis.x) ? c_Right : c_Up;
    return LookRotation(axis, notAxis) * Vec3(aside * std::cos(turn), aside * std::sin(turn), along);
}

}  // namespace

void ParticleSystem::OnCreated() { m_Random = Random(GetWorld().GetStage().NextEffectSeed()); }

void ParticleSystem::OnEnabled() {
    Drawable::OnEnabled();
    if (m_PlaysOnEnable) Play();
}

void ParticleSystem::OnDisabled() {
    Drawable::OnDisabled();
    Stop();
    // Without this IsPlaying could stay true, and the old particles would show again on enabling.
    m_Particles.clear();
}

void ParticleSystem::Play() {
    if (IsRunning() && !m_Emission.IsRunning()) m_Emission = StartSequence(EmitSequence());
}

void ParticleSystem::Stop() { m_Emission.Stop(); }

bool ParticleSystem::IsPlaying() const { return m_Emission.IsRunning() || ParticleCount() > 0; }

int ParticleSystem::ParticleCount() const {
    return static_cast<int>(std::ranges::count_if(m_Particles, [this](const Particle& p) { return IsAlive(p); }));
}

TimedSequence ParticleSystem::EmitSequence() {
    // Never at once: a pooled effect is enabled first and put in its place afterwards.
    co_await Seconds(m_StartDelay);

    Vec3 lastPosition = Object().Position();
    float owed = 0;
    do {
        for (int i = 0; i < m_Burst; ++i) Emit();
        float timeLeft = m_Duration;
        // The body runs at least once, so even a looping system with no duration waits for a frame
        // in each round.
        do {
            co_await NextFrame();
            // Points from the new position back to the previous one, which is replaced in the same
            // step.
            const Vec3 back = std::exchange(lastPosition, Object().Position()) - Object().Position();
            const float distance = glm::length(back);
            const bool isJump = distance > c_LongestTrailStep;
            // Fractions carry over: at 30 per second, a frame of 0.02 s owes 0.6 and emits none,
            // the next owes 1.2 and emits one, leaving 0.2. The last frame counts only the time
            // left, so a long frame doesn't emit too many.
            owed += m_Rate * std::min(FrameTime(), timeLeft) + (isJump ? 0 : m_RateOverDistance * distance);
            timeLeft -= FrameTime();

            const int count = static_cast<int>(owed);
            owed -= static_cast<float>(count);
            // Spreads the births over the way travelled: four particles start 0, 1/4, 1/2 and 3/4
            // of the way back. After a jump all start at the new place.
            for (int i = 0; i < count; ++i) Emit(isJump ? c_Zero : back * (static_cast<float>(i) / count));
        } while (timeLeft > 0);
    } while (m_Loops);
}

void ParticleSystem::Emit(Vec3 offset) {
    // Clearing the dead first lets the limit count only living particles. A birth beyond the limit
    // is lost, not put off.
    std::erase_if(m_Particles, [this](const Particle& particle) { return !IsAlive(particle); });
    if (std::ssize(m_Particles) >= m_MaxParticles) return;

    Particle& particle = m_Particles.emplace_back();
    particle.birth = Now();
    particle.lifetime = Draw(m_Random, m_Lifetime);
    const Vec3 inBox{m_Random.Unit(), m_Random.Unit(), m_Random.Unit()};
    particle.origin = Object().PointToWorld((inBox - 0.5f) * m_Box) + offset;
    particle.velocity = Object().Rotation() * DirectionInCone(m_Random, m_Direction, m_Spread);
    particle.velocity *= Draw(m_Random, m_StartSpeed);
    particle.spinAxis = m_Facing == Facing::Tumble ? DirectionInCone(m_Random, c_Up, 180) : c_Forward;
    particle.spin = Draw(m_Random, m_Spin);
    particle.angle = particle.spin != 0 ? m_Random.Range(0.f, 360.f) : 0;
    particle.size = Draw(m_Random, m_StartSize);
    particle.color = m_Palette.empty() ? m_StartColor : m_StartColor * m_Random.Pick(m_Palette);
}

Vec3 ParticleSystem::PositionAt(const Particle& particle, float age) const {
    // Without drag this is the usual p + vt + gt²/2; it needs its own branch because the formula
    // below divides by the drag.
    if (m_Drag <= 0) return particle.origin + (particle.velocity + m_Gravity * (age / 2)) * age;
    const Vec3 terminalVelocity = m_Gravity / m_Drag;
    // The time travelled at full starting speed that would cover the same way. It tends to 1 /
    // drag: a speed of 6 with a drag of 2 and no gravity comes to rest 3 units away.
    const float coasted = (1 - std::exp(-m_Drag * age)) / m_Drag;
    return particle.origin + terminalVelocity * age + (particle.velocity - terminalVelocity) * coasted;
}

void ParticleSystem::AddTo(DrawList& list) const {
    if (m_Particles.empty()) return;
    static const Material s_Dot{
        .shading = Shading::Unlit, .blending = Blending::Alpha, .texture = Primitives::Dot(), .isTwoSided = true};
    const DrawList::Surface surface{m_Mesh ? &m_Mesh : &Primitives::Quad(), 0, m_Material ? m_Material.get() : &s_Dot};
    const Quat facing = m_Facing == Facing::Up ? Euler(90, 0, 0) : list.CameraRotation();

    for (const Particle& particle : m_Particles) {
        if (!IsAlive(particle)) continue;
        const auto age = static_cast<float>(Now() - particle.birth);
        const float life = age / particle.lifetime;
        // The spin is applied first, in the particle's own space, so about forward it turns the
        // square within its plane.
        const Quat rotation = facing * AngleAxis(particle.angle + particle.spin * age, particle.spinAxis);
        const Mat4 placement = glm::translate(Mat4(1), PositionAt(particle, age)) * Mat4(rotation);
        // With a fade of 0.3, a particle at 0.85 of its life has an opacity of 0.15 / 0.3 = 0.5.
        const float opacity = m_FadeOut > 0 ? Clamp01((1 - life) / m_FadeOut) : 1;
        list.Add(surface, glm::scale(placement, m_Stretch * particle.size * m_SizeOverLife.Evaluate(life)),
                 particle.color.WithAlpha(particle.color.a * opacity));
    }
}
