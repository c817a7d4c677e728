#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>

#include "puzzle/board/GridItem.h"
#include "puzzle/board/GridManager.h"
#include "puzzle/quay/Item.h"
#include "puzzle/quay/Slot.h"
#include "puzzle/quay/SlotsManager.h"
#include "puzzle/quay/Station.h"
#include "scenes/harbour/LevelFile.h"
#include "scenes/harbour/Offers.h"
#include "support/Matchers.h"
#include "support/TestWorld.h"

class Camera;
namespace Kestrune::Core {
class LevelObject;
}

/// Colours by their initials: "rgb", and '-' for colourless.
std::vector<ItemColor> Colors(std::string_view initials);

/// Its id is one letter.
LevelFile::Boat MakeBoat(char id, Int2 at, Facing facing, int length = 2, char color = 'r',
                         std::string_view passengers = {});

/// An 8x8 board with four open slots. It need not be a valid level.
LevelFile MakeLevel(std::vector<LevelFile::Boat> boats);

/// The real level, pools and offers, wired as a game manager would, with no screens and no saves.
class PuzzleRig : public TestWorld {
public:
    explicit PuzzleRig(WorldSetup setup = {});
    explicit PuzzleRig(const LevelFile& level) : PuzzleRig() { Load(level); }

    Ref<Camera> camera;
    Ref<Harbour::Offers> offers;
    Ref<Kestrune::Core::LevelObject> level;
    Ref<GridManager> board;
    Ref<SlotsManager> quay;
    ColorMap shownColors;
    int levelNumber = 1;
    int wins = 0;
    int fails = 0;
    int boardMoves = 0;

    /// Unloads the level before, starts this one, and runs a frame.
    void Load(const LevelFile& file);
    void StartLevel();

    /// Absent once it is destroyed.
    Ref<GridItem> Boat(char id) const;
    Container& Hold(char id) const { return *Boat(id)->Object().Get<Container>(); }

    bool Slide(GridItem& boat) { return board->DragItem(boat, boat.GetFacing()); }
    bool Slide(char id) { return Slide(*Boat(id)); }
    /// Slides each boat, and lets everything come to rest after each.
    void Play(std::string_view ids);
    /// False when it has nobody to pull.
    bool UseMagnet();
    void ClaimExtraBoat();

    bool IsBusy() const { return board->IsBusy() || quay->IsBusy(); }
    void Settle();
    int Flying(std::string_view poolName) const;

    /// The initials of the colours that the file gave these passengers.
    std::string Initials(const std::vector<Ref<Item>>& passengers) const;
    std::string Aboard(char id) const { return Initials(Hold(id).GetItems()); }
    /// Queue after queue.
    std::string Waiting() const { return Initials(quay->m_BoxesParent->Object().GetAllInTree<Item>()); }
};

/// When each of some clips begins to play, in seconds from its start. Every other sound of the game plays unheard.
class ClipLog {
public:
    ClipLog(PuzzleRig& rig, std::vector<std::string> names);
    ~ClipLog();

    void Listen();
    void Run(float seconds);
    const std::vector<std::pair<std::string, double>>& Heard() const { return m_Heard; }

private:
    PuzzleRig& m_Rig;
    std::vector<std::string> m_Names;
    std::map<std::string, bool> m_IsPlaying;
    std::vector<std::pair<std::string, double>> m_Heard;
    double m_Start = 0;
};
