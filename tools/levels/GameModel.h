#pragma once

#include <memory>
#include <vector>

#include "levels/BoardModel.h"
#include "levels/QuayModel.h"

/// A level in play, for a player who lets everything come to rest between taps. A copy plays on by itself.
class GameModel {
public:
    /// The level must outlive the model.
    explicit GameModel(const LevelFile& level)
        : m_Board(level), m_Quay(level), m_Cargoes(std::make_shared<std::vector<Cargo>>(Cargo::AllOf(level))) {}

    const BoardModel& Board() const { return m_Board; }
    const QuayModel& Quay() const { return m_Quay; }
    bool IsWon() const { return m_Board.BoatsLeft() == 0 && m_Quay.TakenSlots() == 0; }
    bool IsLost() const { return m_Quay.IsBlocked(); }

    /// The quay as it would be with that boat docked.
    QuayModel QuayAfter(int boat) const {
        QuayModel quay = m_Quay;
        quay.Dock((*m_Cargoes)[boat]);
        return quay;
    }

    /// The boat must be on the board, and the level not lost.
    void Tap(int boat) {
        if (m_Board.Tap(boat) == BoardModel::Move::Leave) m_Quay.Dock((*m_Cargoes)[boat]);
    }

private:
    BoardModel m_Board;
    QuayModel m_Quay;
    std::shared_ptr<const std::vector<Cargo>> m_Cargoes;
};
