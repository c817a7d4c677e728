#pragma once

#include "widgets/family/UIButton.h"

class Label;
class PowerUpUI;
class Raycaster;

/// A power-up's button in the bar. A tap holds it down, and keeps further taps from the bar, until it is released.
class PowerUpButton : public Component {
public:
    Ref<Kestrune::UI::UIButton> m_Button;
    Ref<Label> m_CountText;
    Ref<SceneObject> m_CountObj;     ///< The corner badge.
    Ref<SceneObject> m_PurchaseObj;  ///< Shown in the count's place when there is none left.
    Ref<SceneObject> m_UnlockedObj;
    Ref<SceneObject> m_LockedObj;
    Ref<SceneObject> m_GreyOutObj;
    Ref<Label> m_LockedText;
    Ref<Raycaster> m_ButtonRaycaster;

    void OnCreated() override;

    /// `level` counts from 1.
    void Initialize(PowerUpUI& powerUp, int level);
    /// Shows the power-up's count.
    void SetCount();
    void SetUsed(bool isUsed);
    void OnClick();
    void Released();
    Vec3 GetPosition() const;

private:
    Ref<PowerUpUI> m_PowerUpUI;
};
