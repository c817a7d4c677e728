#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Template.h"

class Camera;
class RawImage;
class Rect;
class Transform;

/// Flies a reward to the interface: pooled pieces burst out at a point, then leave one by one for their target. On the
/// front plane they are drawn by a camera of their own into an image that lies over the panels.
class FloatingMoney3D : public Component {
public:
    /// Absent when the scene has none; callers then skip the flight.
    static Ref<FloatingMoney3D> Instance(const World& world);

    Ref<Camera> m_CurrentRenderCamera;  ///< Chosen by each front-plane set-up.
    Template moneyTemplate;             ///< The pools must hold it.
    Ref<Rect> cashTargetUi;
    float Z = 0;                     ///< How far in front of the camera a flight ends.
    int m_ActiveFrontParticles = 0;  ///< Front-plane flights under way.
    Ref<Camera> frontPanelCamera;
    Ref<RawImage> m_FrontPlaneImage;
    LayerMask m_ScreenEffectLayer;

    void OnStart() override;

    /// Coins to `cashTargetUi`, with their sounds. Unless `isWorldSpace`, `spawnPos` is a screen pixel, and the pieces
    /// begin `cameraDistance` further away than they end.
    void Create3DFloatingMoneyCall(int coinAmount, Vec3 spawnPos, bool isWorldSpace, float delay, bool isFrontPlane,
                                   Ref<Camera> overrideCamera, float cameraDistance);
    /// The same for any pooled item and any element of the interface, in silence.
    void Create3DFloatingObjectCall(int itemAmount, Vec3 spawnPos, const Template& itemTemplate,
                                    Ref<Transform> floatTarget, bool isWorldSpace, float delay, bool isFrontPlane,
                                    Ref<Camera> overrideCamera, float cameraDistance);
    void Create3DFloatingObjectCall(int itemAmount, Vec3 spawnPos, const Template& itemTemplate, Rect& floatTarget,
                                    bool isWorldSpace, float delay, bool isFrontPlane, Ref<Camera> overrideCamera,
                                    float cameraDistance);
    /// One flight from a point of the world. Each piece plays one of `soundNames`, if there are any.
    TimedSequence Create3DFloatingMoney(Template source, Ref<Transform> uiTarget, int amount, Vec3 spawnPos,
                                        float delay, bool isFrontPlane, Ref<Camera> camera,
                                        std::vector<std::string> soundNames);

    /// The override, or else the main camera.
    Ref<Camera> GetCurrentCamera(Ref<Camera> overrideCamera) const;
    /// Gives a new target to the camera on `overrideCamera`'s first child, or else to `frontPanelCamera`, and leaves
    /// the front plane off.
    void SetupFrontPlaneCamera(Ref<Camera> overrideCamera);
    /// The front plane stays on while any flight is on it.
    void ActivateFrontPlaneRender(bool isActive, Ref<Camera> overrideCamera);
    static void SetLayerAllChildren(Transform& root, int layer);
    /// Has no effect.
    void PopImage(Ref<Transform> /*uiTarget*/) {}

private:
    static inline Ref<FloatingMoney3D> instance;

    Vec3 SpawnPoint(Vec3 spawnPos, bool isWorldSpace, Ref<Camera> camera, float cameraDistance) const;
};
