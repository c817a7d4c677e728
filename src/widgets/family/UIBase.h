#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Rect;

namespace Kestrune::UI {

/// An element that grows when it opens and shrinks when it closes. The last call wins: it stops the animation before
/// it, whose callback then never runs. Both calls may come before the creation step, since most elements begin hidden.
class UIBase : public Component {
public:
    enum class OpenAnimationType { Center, FromTop, FromBottom, FromLeft, FromRight };

    OpenAnimationType m_OpenAnimationType = OpenAnimationType::Center;  ///< Every animation is the centred one.
    Vec3 m_DefaultPos = c_Zero;                                         ///< Filled in by the set-up.
    Ref<Rect> m_ElementRect;                                            ///< Filled in by the set-up.
    Ref<Rect> m_OverrideRect;  ///< Optional: scaled instead of the element's own rectangle.
    float m_ActivateDuration = 0.3f;

    void OnCreated() override;

    /// An element that is fully shown only runs `onOpened`. An immediate open runs it before the element is activated.
    virtual void OpenPanel(bool isImmediate = false, Action onOpened = {}, float delay = 0);
    /// Runs `onClosed` just before the element is deactivated. An element that is hidden takes as long as any other.
    virtual void ClosePanel(bool isImmediate = false, Action onClosed = {});

    void SetupInitialParameters();
    void SetActive(bool isActive);

private:
    /// The object that is scaled, with its tweens stopped.
    SceneObject& StopAnimation();
};

}  // namespace Kestrune::UI
