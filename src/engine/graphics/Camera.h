#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/graphics/RenderTarget.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

/// Looks along its object's forward axis, and draws while it runs.
///
/// A screen point is in pixels and a viewport point in fractions of the view, both from the bottom left. The z of
/// either is the distance in front of the camera.
class Camera : public Component {
public:
    /// The first running camera that has `m_IsMain` and no target, or absent.
    static Ref<Camera> Main(const World& world);

    bool m_IsMain = true;
    float m_FieldOfView = 60;  ///< From the bottom of the view to its top.
    bool m_IsOrthographic = false;
    float m_OrthographicSize = 5;  ///< Half the height of the view.
    /// In a view narrower than this (width over height), the camera sees more above and below rather than less at the
    /// sides. 0 for none.
    float m_FitAspect = 0;
    float m_NearPlane = 0.3f;
    float m_FarPlane = 1000;
    LayerMask m_CullingMask = LayerMask::Everything();

    /// Without it, the camera draws over what earlier cameras drew.
    bool m_ClearsColor = true;
    Color m_ClearColor = Color::Hex(0x1B8FCB);  ///< `c_Clear` gives a target a transparent background.
    int m_Order = 0;                            ///< Lower draws first.
    std::shared_ptr<RenderTarget> m_Target;     ///< None is the screen.
    /// When set, field of view, size, fit and planes are that camera's: for a child that draws a layer of its view.
    Ref<Camera> m_LensSource;

    void OnEnabled() override;
    void OnDisabled() override;

    Int2 PixelSize() const;
    /// Width over height.
    float Aspect() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    /// Begins on the near plane.
    Ray ScreenPointToRay(Vec2 pixel) const;

    Mat4 WorldToClip() const;

private:
    const Camera& Lens() const { return m_LensSource ? *m_LensSource : *this; }
    /// Half the width and height of what is seen at a distance.
    Vec2 HalfExtentAt(float distance) const;
};
