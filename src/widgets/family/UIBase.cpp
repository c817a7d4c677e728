/*
 * Scales an element up to open it and down to close it. Both calls begin with `StopAnimation`,
 * which makes sure the set-up has run, picks the object to scale and kills its tweens, so that
 * only the newest request goes on.
 */
#include "widgets/family/UIBase.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Rect.h"

namespace Kestrune::UI {
namespace {

bool IsAtFullScale(const Transform& element) {
    // The square of 1e-5: a scale of 1.000001 on each axis gives about 3e-12 and counts as full,
    // while 1.001 gives about 3e-6 and doesn't.
    constexpr float c_SquaredTolerance = 1e-10f;
    const Vec3 difference = element.LocalScale() - c_One;
    return glm::dot(difference, difference) < c_SquaredTolerance;
}

}  // namespace

void UIBase::OnCreated() { SetupInitialParameters(); }

void UIBase::SetupInitialParameters() {
    if (m_ElementRect) return;
    m_ElementRect = Rect::Of(Object());
    m_DefaultPos = Object().Position();
}

void UIBase::SetActive(bool isActive) { Object().SetActive(isActive); }

void UIBase::OpenPanel(bool isImmediate, Action onOpened, float delay) {
    SceneObject& animated = StopAnimation();
    if (Object().IsActiveInScene() && IsAtFullScale(animated)) {
        Invoke(onOpened);
        return;
    }
    if (isImmediate) {
        Invoke(onOpened);
        SetActive(true);
        animated.SetLocalScale(1);
        return;
    }

    SetActive(true);
    // Only an element that was hidden at full size starts from 0. One whose close was stopped at
    // 0.4 grows on from there.
    if (IsAtFullScale(animated)) animated.SetLocalScale(0);
    Tween::Scale(animated, 1, m_ActivateDuration)
        .Eased(Ease::OutBack)
        .Delayed(delay)
        .OnComplete(Bind([&animated, onOpened = std::move(onOpened)] {
            // The next open's full-scale check relies on the animation ending at exactly 1.
            animated.SetLocalScale(1);
            Invoke(onOpened);
        }));
    m_OpenAnimationType = OpenAnimationType::Center;
}

void UIBase::ClosePanel(bool isImmediate, Action onClosed) {
    SceneObject& animated = StopAnimation();
    const auto finish = Bind([this, onClosed = std::move(onClosed)] {
        Invoke(onClosed);
        SetActive(false);
    });
    if (isImmediate) {
        finish();
        return;
    }

    Tween::Scale(animated, 0, m_ActivateDuration).Eased(Ease::InBack).OnComplete(finish);
    m_OpenAnimationType = OpenAnimationType::Center;
}

SceneObject& UIBase::StopAnimation() {
    SetupInitialParameters();
    SceneObject& animated = (m_OverrideRect ? m_OverrideRect : m_ElementRect)->Object();
    Tween::KillAll(animated);
    return animated;
}

}  // namespace Kestrune::UI
