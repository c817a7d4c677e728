/*
 * Copies the state of a running game into plain values, so that two moments can be compared after
 * the objects behind them have changed. Progress is read first, then the board and quay where a
 * board exists, and last what the camera and interface show. Board and quay are reached through
 * their shared instances and not through the world passed in, so both must belong to the same
 * game.
 */
#include "drive/GameView.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "modes/GameManager.h"
#include "puzzle/board/GridItem.h"
#include "puzzle/board/GridManager.h"
#include "puzzle/quay/Container.h"
#include "puzzle/quay/Item.h"
#include "puzzle/quay/Slot.h"
#include "puzzle/quay/SlotsManager.h"
#include "puzzle/quay/Station.h"
#include "screens/powerups/PowerUpsPanel.h"
#include "shooter/ShooterGameTarget.h"

namespace {

GameView::Boat ViewOf(const Container& boat) {
    GameView::Boat view{.id = boat.Object().Name(), .color = std::string(NameOf(boat.m_Color))};
    // A boat without a grid item keeps the defaults: index {0, 0} and not hidden.
    if (const auto onBoard = boat.Object().Get<GridItem>()) {
        view.at = onBoard->m_Index;
        view.isHidden = onBoard->IsHidden();
    }
    for (const Ref<Item>& passenger : boat.GetItems()) view.passengers.emplace_back(NameOf(passenger->m_Color));
    return view;
}

void AddProgress(GameView& view, const World& world) {
    // The state's number picks the name, so the order here must match the enum's.
    constexpr const char* c_StateNames[] = {"PreStart", "Started", "Fail", "Win", "Paused"};
    const auto& game = *world.Find<Kestrune::Core::GameManager>();
    view.state = c_StateNames[static_cast<int>(game.GetGameState())];
    view.level = SaturatingAdd(game.GetLevelIndex(), 1);
    view.attempt = game.GetAttemptNumber();
    view.coins = game.GetSoftCurrency();
    if (const auto bar = world.Find<PowerUpsPanel>(Search::IncludeInactive)) {
        for (const PowerUpData& powerUp : bar->GetPowerUpData())
            view.powerUps[ToString(powerUp.m_Type)] = powerUp.m_Count;
    }
}

void AddHarbour(GameView& view, const GridManager& board, const SlotsManager& quay) {
    for (const Ref<GridItem>& boat : GameView::BoatsOnBoard()) {
        view.board.push_back(ViewOf(*boat->Object().Get<Container>()));
    }
    view.barriers = static_cast<int>(board.GetGridBlockers().size());
    view.keys = static_cast<int>(board.GetGridBlockerKeys().size());
    for (const Ref<Slot>& slot : quay.m_Slots) {
        view.slots.push_back({.isLocked = slot->IsLocked()});
        if (slot->m_ParkedBus) view.slots.back().boat = ViewOf(*slot->m_ParkedBus);
    }
    for (const Ref<Station>& queue : quay.m_ItemBoxes) {
        // Queues of one colour are summed, so 3 and 4 waiting give 7. An empty queue still puts
        // its colour in the map, at 0.
        view.queues[std::string(NameOf(queue->m_Color))] += static_cast<int>(queue->m_Items.size());
    }
}

}  // namespace

GameView GameView::Of(const World& world) {
    GameView view{.time = world.Now(), .errors = Log::ErrorCount()};
    AddProgress(view, world);
    // Without a board the harbour's fields keep their empty defaults. With one, there must be a
    // quay too.
    if (GridManager::Instance()) AddHarbour(view, *GridManager::Instance(), *SlotsManager::Instance());
    for (const Ref<ShooterGameTarget>& target : world.FindAll<ShooterGameTarget>()) {
        if (target->m_IsHit) continue;
        view.targets.emplace_back(Camera::Main(world)->WorldToScreenPoint(target->Object().Position()));
    }
    for (const auto& reachable : world.GetInterface().ReachableButtons()) {
        view.buttons.push_back(reachable.button->Object().Name());
    }
    for (const Ref<Label>& label : world.GetInterface().ShownLabels()) view.texts.push_back(label->Text());
    return view;
}

std::vector<Ref<GridItem>> GameView::BoatsOnBoard() {
    const Ref<GridManager> board = GridManager::Instance();
    if (!board) return {};
    std::vector<Ref<GridItem>> boats = board->GetGridItems();
    std::erase_if(boats, [&](const Ref<GridItem>& boat) {
        // The index is tested before it is used on the grid. A boat counts only while its own cell
        // still points back at it.
        return !board->IsIndexValid(boat->m_Index) || board->m_Grid[boat->m_Index].m_GridItem != boat;
    });
    return boats;
}

bool GameView::IsAtRest() {
    const Ref<GridManager> board = GridManager::Instance();
    // A scene without a board counts as at rest, so waiting for rest ends there at once.
    return !board || (!board->IsBusy() && !SlotsManager::Instance()->IsBusy());
}
