#pragma once

#include "widgets/family/UIBase.h"
#include "widgets/text/NumberCounter.h"

namespace Kestrune::UI {

/// A counter for the hard currency.
class HardCurrencyPanel : public UIBase {
public:
    Ref<NumberCounter> m_HardCurrencyText;
    float m_HardCurrencyRegisterDelay = 0;  ///< Seconds before a new amount starts counting.

    void SetLevelHardCurrency(int value) { m_HardCurrencyText->SetValue(value, m_HardCurrencyRegisterDelay); }
};

}  // namespace Kestrune::UI
