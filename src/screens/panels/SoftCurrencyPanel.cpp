#include "screens/panels/SoftCurrencyPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "widgets/text/NumberCounter.h"

namespace Kestrune::UI {

void SoftCurrencyPanel::SetLevelSoftCurrency(int value) {
    m_SoftCurrencyText->SetValue(value, m_SoftCurrencyRegisterDelay);
}

void SoftCurrencyPanel::GlideTo(const Transform& anchor) {
    // In the parent's space, so that it still arrives when the window is resized on the way.
    const Vec3 place = Object().Parent()->PointToLocal(anchor.Position());
    Tween::MoveLocal(Object(), place, m_RepositionDuration).Eased(Ease::InOutSine);
}

}  // namespace Kestrune::UI
