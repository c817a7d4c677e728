#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

class GridItem;
class World;

/// The state of a running game, as plain values. Colours are the ones shown, after the shuffle.
struct GameView {
    struct Boat {
        std::string id;
        Int2 at{0, 0};  ///< On the board.
        std::string color;
        bool isHidden = false;
        std::vector<std::string> passengers;
    };
    struct Berth {
        bool isLocked = false;
        std::optional<Boat> boat;
    };

    double time = 0;
    std::string state;
    int level = 0;  ///< Counts from 1.
    int attempt = 0;
    int coins = 0;
    std::map<std::string, int> powerUps;
    std::vector<Boat> board;
    std::vector<Berth> slots;
    std::map<std::string, int> queues;
    int barriers = 0;
    int keys = 0;
    std::vector<Vec2> targets;         ///< The pixel of each shooter target not yet hit.
    std::vector<std::string> buttons;  ///< Those that a touch would reach now.
    std::vector<std::string> texts;
    int errors = 0;

    static GameView Of(const World& world);

    /// Not those that wait in a dispenser, or have left.
    static std::vector<Ref<GridItem>> BoatsOnBoard();
    /// No boat, passenger, dart or helicopter is under way, and no boarding pass, slot cool-down or fail countdown is
    /// pending.
    static bool IsAtRest();
};
