/*
 * Sends pooled pieces from a spawn point to a target in front of a camera. The public calls settle
 * the camera and the spawn point at once, then start one sequence per call, which waits, bursts
 * the pieces out one per frame, lets them hover and releases them one by one. Tweens do the moving
 * and outlast the loop that starts them; a piece's shrinking tween hides it and restores its looks
 * for the pool. Front-plane flights share one counter, and the plane goes off when the last of
 * them ends.
 */
#include "widgets/rewards/FloatingMoney3D.h"

#include "core/AudioManager.h"
#include "core/Layers.h"
#include "core/PoolScript.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RawImage.h"

namespace {

constexpr float c_BurstDuration = 0.4f;
constexpr float c_BurstApproach = 0.5f;
constexpr float c_HoverDuration = 0.15f;
constexpr float c_DepartureInterval = 0.1f;
constexpr float c_FlightDuration = 0.5f;
// Counted from a piece's departure, so the sound comes 0.2 s before the 0.5 s flight ends.
constexpr float c_SoundDelay = 0.3f;
// The shrinking runs from 0.4 s to 0.55 s after departure, so a piece is still visible when its
// flight ends at 0.5 s.
constexpr float c_ShrinkDelay = 0.4f;
constexpr float c_ShrinkDuration = 0.15f;
// Starts after the last departure interval: the plane stays on for 0.1 + 0.6 = 0.7 s after the
// last piece leaves, longer than the 0.55 s that piece needs to vanish.
constexpr float c_FrontPlaneLinger = 0.6f;

/// A pooled object in flight, with what it must look like again when it goes back.
struct Piece {
    Ref<SceneObject> object;
    Vec3 scale;
    int layer;
};

// Pieces move in the space of their pool's parent. Under the camera, they keep their course on the screen when the
// camera leaves for the next level.
Vec3 InParentSpace(const SceneObject& piece, Vec3 world) {
    const Ref<SceneObject> parent = piece.Parent();
    return parent ? parent->PointToLocal(world) : world;
}

Piece Burst(const Template& source, Vec3 from, bool isFrontPlane) {
    SceneObject& object = PoolScript::Instance()->GetPooledObject(source.Name());
    // Scale and layer must be read before the layer changes below, or the piece would go back to
    // its pool on the front plane.
    const Piece piece{object, object.LocalScale(), object.Layer()};
    object.SetPosition(from);
    object.SetRotation(c_NoRotation);
    if (isFrontPlane) FloatingMoney3D::SetLayerAllChildren(object, Layers::c_FrontPlane);

    const Vec3 spread = object.GetWorld().GetRandom().InUnitSphere();
    // The random z is dropped: x and y scatter by up to one unit, while each piece ends exactly
    // 0.5 lower in z.
    const Vec3 to = from + Vec3(spread.x, spread.y, -c_BurstApproach);
    Tween::MoveLocal(object, InParentSpace(object, to), c_BurstDuration).Eased(Ease::OutBack);
    return piece;
}

void Fly(const Piece& piece, Vec3 localTarget) {
    Tween::MoveLocal(*piece.object, localTarget, c_FlightDuration);
    // The shrinking tween carries the clean-up because it ends after the move. The piece is
    // captured by copy, since the sequence and its vector can be gone by then.
    Tween::Scale(*piece.object, 0, c_ShrinkDuration).Delayed(c_ShrinkDelay).OnComplete([piece] {
        // Hidden first, so that the restored full scale does not show at the target.
        piece.object->SetActive(false);
        piece.object->SetLocalScale(piece.scale);
        piece.object->SetLayerInTree(piece.layer);
    });
}

}  // namespace

Ref<FloatingMoney3D> FloatingMoney3D::Instance(const World& world) {
    // The scene is searched only while the cached reference is empty, which means on every call if
    // the scene has none.
    if (!instance) instance = world.Find<FloatingMoney3D>();
    return instance;
}

void FloatingMoney3D::OnStart() {
    if (frontPanelCamera) SetupFrontPlaneCamera({});
}

void FloatingMoney3D::Create3DFloatingMoneyCall(int coinAmount, Vec3 spawnPos, bool isWorldSpace, float delay,
                                                bool isFrontPlane, Ref<Camera> overrideCamera, float cameraDistance) {
    const Ref<Camera> camera = GetCurrentCamera(overrideCamera);
    const Ref<Transform> target = cashTargetUi ? &cashTargetUi->Object() : nullptr;
    // Fixed before the delay, so a camera that moves during the wait does not shift the spawn
    // point. The target is worked out only after the hover.
    const Vec3 from = SpawnPoint(spawnPos, isWorldSpace, camera, cameraDistance);
    StartSequence(Create3DFloatingMoney(moneyTemplate, target, coinAmount, from, delay, isFrontPlane, camera,
                                        {"Coin1", "Coin2", "Coin3"}));
}

void FloatingMoney3D::Create3DFloatingObjectCall(int itemAmount, Vec3 spawnPos, const Template& itemTemplate,
                                                 Ref<Transform> floatTarget, bool isWorldSpace, float delay,
                                                 bool isFrontPlane, Ref<Camera> overrideCamera, float cameraDistance) {
    const Ref<Camera> camera = GetCurrentCamera(overrideCamera);
    const Vec3 from = SpawnPoint(spawnPos, isWorldSpace, camera, cameraDistance);
    StartSequence(Create3DFloatingMoney(itemTemplate, floatTarget, itemAmount, from, delay, isFrontPlane, camera, {}));
}

void FloatingMoney3D::Create3DFloatingObjectCall(int itemAmount, Vec3 spawnPos, const Template& itemTemplate,
                                                 Rect& floatTarget, bool isWorldSpace, float delay, bool isFrontPlane,
                                                 Ref<Camera> overrideCamera, float cameraDistance) {
    Create3DFloatingObjectCall(itemAmount, spawnPos, itemTemplate, floatTarget.Object(), isWorldSpace, delay,
                               isFrontPlane, overrideCamera, cameraDistance);
}

// The template and the sound names are taken by value because the sequence outlives the call that
// started it.
TimedSequence FloatingMoney3D::Create3DFloatingMoney(Template source, Ref<Transform> uiTarget, int amount,
                                                     Vec3 spawnPos, float delay, bool isFrontPlane, Ref<Camera> camera,
                                                     std::vector<std::string> soundNames) {
    co_await Seconds(delay);
    if (isFrontPlane) {
        // Counted only after the delay, so a flight that is still waiting does not keep the plane
        // on.
        ++m_ActiveFrontParticles;
        ActivateFrontPlaneRender(true, camera);
    }

    std::vector<Piece> pieces;
    for (int i = 0; i < amount; ++i) {
        pieces.push_back(Burst(source, spawnPos, isFrontPlane));
        co_await NextFrame();
    }
    co_await Seconds(c_HoverDuration);

    // Without a target element or a camera, the pieces head for the world's origin.
    Vec3 target = c_Zero;
    if (uiTarget && camera) target = camera->ScreenToWorldPoint({Vec2(uiTarget->Position()), Z});
    // The pieces come from one pool and share its parent, so a single conversion through the first
    // piece serves them all.
    if (!pieces.empty()) target = InParentSpace(*pieces.front().object, target);
    for (const Piece& piece : pieces) {
        if (!soundNames.empty()) {
            Kestrune::Core::AudioManager::PlayOneShotDelayed(GetWorld().GetRandom().Pick(soundNames), c_SoundDelay);
        }
        Fly(piece, target);
        co_await Seconds(c_DepartureInterval);
    }

    if (isFrontPlane) {
        co_await Seconds(c_FrontPlaneLinger);
        // Must come before the call below, which does nothing while the count is above zero. Of
        // two overlapping flights, the first leaves 1 and the plane stays; the second leaves 0 and
        // it goes off.
        --m_ActiveFrontParticles;
        ActivateFrontPlaneRender(false, {});
    }
}

Ref<Camera> FloatingMoney3D::GetCurrentCamera(Ref<Camera> overrideCamera) const {
    return overrideCamera ? overrideCamera : Camera::Main(GetWorld());
}

void FloatingMoney3D::SetupFrontPlaneCamera(Ref<Camera> overrideCamera) {
    // The camera used so far is switched off and gives up its target first, since the choice below
    // may fall on another one.
    if (m_CurrentRenderCamera) {
        m_CurrentRenderCamera->SetEnabled(false);
        m_CurrentRenderCamera->m_Target.reset();
    }
    const bool hasChild = overrideCamera && overrideCamera->Object().ChildCount() > 0;
    const Ref<Camera> childCamera = hasChild ? overrideCamera->Object().Child(0).Get<Camera>() : Ref<Camera>();
    m_CurrentRenderCamera = childCamera ? childCamera : frontPanelCamera;

    // Camera and image share one new target: what the camera draws into it is what the image
    // shows.
    m_FrontPlaneImage->m_Target = m_CurrentRenderCamera->m_Target = std::make_shared<RenderTarget>();
    m_CurrentRenderCamera->SetEnabled(false);
    m_FrontPlaneImage->Object().SetActive(false);
}

void FloatingMoney3D::ActivateFrontPlaneRender(bool isActive, Ref<Camera> overrideCamera) {
    if (!isActive && m_ActiveFrontParticles > 0) return;
    // The set-up leaves camera and image off, so both are switched afterwards. When the plane goes
    // off, the empty override also brings back `frontPanelCamera`.
    SetupFrontPlaneCamera(overrideCamera);
    m_CurrentRenderCamera->SetEnabled(isActive);
    m_FrontPlaneImage->Object().SetActive(isActive);
}

void FloatingMoney3D::SetLayerAllChildren(Transform& root, int layer) { root.Object().SetLayerInTree(layer); }

Vec3 FloatingMoney3D::SpawnPoint(Vec3 spawnPos, bool isWorldSpace, Ref<Camera> camera, float cameraDistance) const {
    // With Z = 5 and a distance of 2, a screen pixel becomes a point 7 in front of the camera, and
    // the flight ends at 5. A world position ignores both.
    return isWorldSpace ? spawnPos : camera->ScreenToWorldPoint({Vec2(spawnPos), Z + cameraDistance});
}
