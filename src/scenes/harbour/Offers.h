#pragma once

#include "core/SingletonBehaviour.h"

class ExtraCurrencyRV;
class ExtraPassengersRV;
struct HarbourView;

namespace Harbour {

/// The two offers in the bottom corners of the screen. They outlast the levels, and show while there is one.
class Offers : public SingletonBehaviour<Offers> {
public:
    Ref<ExtraCurrencyRV> m_Coins;
    Ref<ExtraPassengersRV> m_Passengers;
    Ref<SceneObject> m_Sandbank;
    Ref<SceneObject> m_FerryStation;

    void ShowIn(const HarbourView& view);
    void Hide();
};

Offers& AddOffers(SceneObject& parent);

}  // namespace Harbour
