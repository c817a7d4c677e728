#pragma once

#include <string>

#include "levels/Outline.h"

enum class LevelKind { Tutorial, Gentle, Ordinary, Hard, Boss };

/// Whether the boats' footprints come in pairs. Their facings never do.
enum class Symmetry { None, Mirror, HalfTurn };

/// What there is on a board besides plain boats.
struct Elements {
    int hidden = 0;
    int colorless = 0;
    int keys = 0;  ///< Each has a barrier of its own colour.
    int dispensers = 0;
    int waitingPairs = 0;  ///< Of passengers, on the quay from the start.
    bool knot = false;     ///< Some boats block each other in a ring, which only a slide can open.
};

/// Limits on a player's share of wins.
struct WinBand {
    double least = 0;
    double most = 1;

    bool Holds(double share) const { return share >= least && share <= most; }
};

/// What a level is dealt from.
struct Recipe {
    Int2 size{0, 0};
    int colors = 0;
    int openSlots = 0;
    Outline outline = Outline::Full;
    Symmetry symmetry = Symmetry::None;
    Elements elements;
    std::string icon;  ///< Of the element that the level brings in.

    LevelKind kind = LevelKind::Ordinary;
    int reward = 0;
    int fillPercent = 0;      ///< Of the outline's moorings.
    double carelessWins = 0;  ///< The share to aim for.
    WinBand carefulWins;      ///< Fair, but on the hardest levels not to be had without planning.
};

constexpr int c_CampaignLength = 100;
constexpr int c_TutorialLength = 3;

/// Levels count from 1. The tutorials are made by hand: their recipes give only a kind and a reward.
Recipe RecipeOf(int number);

/// The careless player's share of wins that a level of its kind and place must keep within.
WinBand CarelessBandOf(int number);
