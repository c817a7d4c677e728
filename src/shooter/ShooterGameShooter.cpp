/*
 * Throws physics balls from the main camera and destroys them once they are out of play.
 * `ShootBall` lists each ball with its origin in `m_Balls`. Each frame `OnFrame` puts the listed
 * balls to `IsOutOfPlay`, which also keeps their rest timers.
 */
#include "shooter/ShooterGameShooter.h"

#include "core/AudioManager.h"
#include "core/Layers.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Primitives.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"

void ShooterGameShooter::ShootBall() {
    const Camera& camera = *Camera::Main(GetWorld());
    const Vec3 eye = camera.Object().Position();
    const Vec3 aim = camera.ScreenToWorldPoint({GetWorld().GetInput().PointerPosition(), 1});

    SceneObject& ball = Primitives::CreateSphere(GetWorld(), m_BallMaterial);
    ball.SetLayer(Layers::c_Ball);
    ball.SetLocalScale(c_BallSize);
    ball.SetPosition(eye);
    ball.Add<SphereCollider>();
    RigidBody& body = ball.Add<RigidBody>();
    // At 100 units a second a ball covers about 1.7 units in a sixtieth of a second, over five
    // times its 0.3 size, so checks at separate positions could miss a thin target.
    body.m_IsContinuous = true;
    body.m_Bounce = m_BallBounce;
    body.m_Velocity = NormalizedOrZero(aim - eye) * c_BallSpeed;
    m_Balls.push_back({.body = body, .origin = eye});
    Kestrune::Core::AudioManager::PlayOneShot("Shoot");
}

void ShooterGameShooter::OnFrame() {
    std::erase_if(m_Balls, [this](Ball& ball) {
        // An empty reference has to go before `IsOutOfPlay` dereferences it.
        if (!ball.body) return true;
        if (!IsOutOfPlay(ball)) return false;
        ball.body->Object().Destroy();
        return true;
    });
}

bool ShooterGameShooter::IsOutOfPlay(Ball& ball) const {
    const RigidBody& body = *ball.body;
    if (glm::length(body.Object().Position() - ball.origin) > c_PlayRadius) return true;
    // The rest has to be unbroken: one frame at 0.2 or faster starts the count again from 0.
    ball.stillFor = glm::length(body.m_Velocity) < c_RestSpeed ? ball.stillFor + FrameTime() : 0;
    return ball.stillFor >= c_RestTime;
}
