/*
 * Builds two offers beside the board, one for coins and one for extra passengers, and shows or
 * hides them together. Each gets a model, a button on that model and a component wired to both.
 * `AddOffers` leaves them hidden; `ShowIn` then places and scales them from a `HarbourView` and
 * makes them active.
 */
#include "scenes/harbour/Offers.h"

#include "engine/graphics/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "puzzle/extras/ExtraCurrencyRV.h"
#include "puzzle/extras/ExtraPassengersRV.h"
#include "scenes/harbour/BoatTemplates.h"
#include "scenes/harbour/HarbourLayout.h"
#include "scenes/harbour/Signs.h"
#include "scenes/models/Offers.h"

namespace Harbour {
namespace {

constexpr int c_CoinOfferLevel = 12;
constexpr int c_PassengerOfferLevel = 15;
constexpr Vec2 c_ButtonSize{Models::c_OfferButtonWidth, Models::c_OfferButtonHeight};
constexpr Vec2 c_LockedSign{2.2f, 0.8f};

ExtraCurrencyRV& AddCoinOffer(SceneObject& sandbank) {
    const Models::Fisher fisher = Models::AddFisher(sandbank);
    const auto [canvas, button] = AddOfferButton(*fisher.buttonPlace, "coins-offer", c_ButtonSize);
    // This is only the label: no amount is handed to the offer here.
    button.row.AddText("+20");

    // The component sits on the sandbank itself, the same object that `Show` and `Hide` switch.
    auto& offer = sandbank.Add<ExtraCurrencyRV>();
    offer.m_UnlockLevel = c_CoinOfferLevel;
    offer.m_ExtraCurrencyRVButton = button.widget;
    offer.m_ButtonGroup = canvas.Add<CanvasGroup>();
    offer.m_CashSourcePoint = fisher.coinSource;
    offer.m_FisherAnimator = fisher.animator;
    offer.m_ModelParent = fisher.model;
    return offer;
}

ExtraPassengersRV& AddPassengerOffer(SceneObject& root) {
    const Models::FerryStation station = Models::AddFerryStation(root);
    const auto [canvas, button] = AddOfferButton(*station.buttonPlace, "passengers-offer", c_ButtonSize);
    button.row.AddIcon("passengers", 1.15f);

    // Unlike the coin offer, this one sits on the berth, below the object that is switched on and
    // off.
    auto& offer = station.berth->Add<ExtraPassengersRV>();
    offer.m_UnlockLevel = c_PassengerOfferLevel;
    offer.m_ExtraPassengersRVButton = button.widget;
    offer.m_ButtonGroup = canvas.Add<CanvasGroup>();
    offer.m_ExtraPassengersTemplate = ExtraBoatTemplate();
    // The blocked model and the text on its sign are handed over separately, so the offer holds a
    // reference to each.
    offer.m_BlockedModel = station.locked;
    offer.m_LockedText = AddFlatLabel(*station.labelPlace, c_LockedSign);
    offer.m_SpawnPosition = station.spawn;
    return offer;
}

// Place and scale are set before the corner becomes active, so it never appears where it stood
// last. The position is in world space, the scale relative to the parent.
void Show(SceneObject& corner, Vec3 position, float scale) {
    corner.SetPosition(position);
    corner.SetLocalScale(scale);
    corner.SetActive(true);
}

}  // namespace

// Can be called again while the offers are showing, to move them to a new view.
void Offers::ShowIn(const HarbourView& view) {
    Show(*m_Sandbank, view.fisher, view.offerScale);
    Show(*m_FerryStation, view.ferryStation, view.offerScale);
}

void Offers::Hide() {
    m_Sandbank->SetActive(false);
    m_FerryStation->SetActive(false);
}

Offers& AddOffers(SceneObject& parent) {
    SceneObject& root = parent.AddChild("Offers");
    auto& offers = root.Add<Offers>();
    offers.m_Sandbank = root.AddChild("Sandbank");
    offers.m_FerryStation = root.AddChild("Ferry station");
    offers.m_Coins = AddCoinOffer(*offers.m_Sandbank);
    offers.m_Passengers = AddPassengerOffer(*offers.m_FerryStation);
    // There is no view yet to place them in, so they stay hidden until the first `ShowIn`.
    offers.Hide();
    return offers;
}

}  // namespace Harbour
