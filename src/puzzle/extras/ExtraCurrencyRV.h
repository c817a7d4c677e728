#pragma once

#include "puzzle/extras/RewardedOffer.h"

class Animator;
class Transform;

/// The fisher, who pays coins for a video.
class ExtraCurrencyRV : public RewardedOffer {
public:
    static inline StaticEvent<> OnRequestExtraCurrencyRV;

    Ref<Kestrune::UI::UIButton> m_ExtraCurrencyRVButton;
    Ref<Transform> m_CashSourcePoint;  ///< Where the coins fly from.
    Ref<Animator> m_FisherAnimator;
    Ref<SceneObject> m_ModelParent;  ///< Shown while the offer is open.

    void OnStart() override;

    void Initialize(int level);
    void RequestUnlockHoleRV();
    void ExtraCurrencyRVClaimed();
    Ref<Transform> GetCashSourcePoint() const { return m_CashSourcePoint; }

private:
    Kestrune::UI::UIButton& GetButton() const override;
};
