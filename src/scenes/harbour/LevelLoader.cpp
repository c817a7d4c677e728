/*
 * Turns a level file into a template that builds the whole level under one root. The file is read
 * and checked when the template is made, while the scene is built from the stored level when the
 * template runs. `BuildLevel` works out the layout first, since the scenery, the camera, the board
 * and the quay all take their places from it. `LayoutDataOf` rewrites the level as the lists that
 * `GridManager` keeps, and the board creates its boats from them.
 */
#include "scenes/harbour/LevelLoader.h"

#include <algorithm>

#include "core/camera/CameraController.h"
#include "core/level/HardLevelModule.h"
#include "core/level/LevelObject.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "puzzle/board/GridManager.h"
#include "puzzle/quay/SlotsManager.h"
#include "scenes/harbour/BoardTemplates.h"
#include "scenes/harbour/BoatTemplates.h"
#include "scenes/harbour/ColorTables.h"
#include "scenes/harbour/Framing.h"
#include "scenes/harbour/HarbourScenery.h"
#include "scenes/harbour/Quay.h"
#include "scenes/models/BoardPieces.h"

using Kestrune::Core::LevelObject;

namespace Harbour {
namespace {

// A queued boat marks its cells for as long as it exists, so it gets ones that are not on the board.
constexpr Int2 c_OffTheBoard{-LevelFile::c_LongestBoat, -LevelFile::c_LongestBoat};

// Board y becomes world z, so `Up` looks along (0, 0, 1).
Quat RotationOf(Facing facing) { return LookRotation(Vec3(StepOf(facing).x, 0, StepOf(facing).y)); }

// The template learns only whether the boat is colourless. The colour itself travels beside it in
// the layout data.
Template TemplateOf(const LevelFile::Boat& boat) {
    return BoatTemplate(boat.id, {boat.length, boat.color == ItemColor::colorless, boat.hidden});
}

GridManager& AddBoard(SceneObject& levelRoot, const LevelFile& level, const HarbourLayout& layout) {
    SceneObject& root = levelRoot.AddChild("Board");
    auto& board = root.Add<GridManager>();
    board.m_Size = level.size;
    // The grid must have its size before cells are locked further down.
    board.m_Grid = Grid<GridCell>(level.size);
    board.m_OffGridMoveDistance = layout.offBoardCells;
    board.m_ItemsParent = root.AddChild("Boats");
    board.m_AreaLockParent = root.AddChild("Rocks");
    board.m_GridBlockerParent = root.AddChild("Barriers and keys");
    board.m_DispenserParent = root.AddChild("Dispensers");
    board.m_HeliOrigin = root.AddChild("Helicopter origin");
    board.m_HeliOrigin->SetLocalPosition(layout.helicopterOrigin);
    board.m_ColorSetting = &BoatColors();
    board.m_LevelLayoutData = std::make_shared<LevelLayoutData>(LayoutDataOf(level));
    board.m_GridBlockerKeyTemplate = KeyTemplate();
    board.m_GridBlockerTemplate = BarrierTemplate();
    board.m_BoatDispenserTemplate = DispenserTemplate();

    for (const Int2 cell : level.locked) {
        board.m_Grid[cell].m_IsLocked = true;
        // Rocks are not part of `LayoutDataOf`, so their models are added here along with the
        // lock.
        Models::AddRock(board.m_AreaLockParent->Object(), cell);
    }
    for (const LevelFile::Dispenser& dispenser : level.dispensers) {
        // Only the cells are locked here; where the dispenser stands and what it holds is in the
        // layout data.
        for (const Int2 cell : dispenser.Area().Cells()) board.m_Grid[cell].m_IsLocked = true;
    }
    return board;
}

/// `boats` holds the level's boats in their order.
void AddTutorial(LevelObject& levelObject, const LevelFile& level, const Transform& boats) {
    for (const LevelFile::TutorialStep& step : level.tutorial) {
        // The boat's index in the level serves as its child index under `boats`. `Validate` has
        // made sure that the id is found.
        const auto target = std::ranges::find(level.boats, step.tap, &LevelFile::Boat::id) - level.boats.begin();
        levelObject.m_TutorialData.push_back({.m_Message = step.message,
                                              .m_TargetObject = boats.Child(static_cast<int>(target)),
                                              .m_Delay = step.delay});
    }
    // The hand is aimed once, so the camera must have arrived by then.
    float& firstDelay = levelObject.m_TutorialData.front().m_Delay;
    // Only the first step is held back, and a longer delay of its own is kept. There must be at
    // least one step, which `BuildLevel` sees to by returning early.
    firstDelay = std::max(firstDelay, CameraController::c_DefaultLerpDuration);
}

void BuildLevel(SceneObject& root, const LevelFile& level) {
    int longestBoat = LevelFile::c_ShortestBoat;
    // Boats still in dispensers count too, so the layout knows the longest one that can turn up.
    for (const LevelFile::Boat* boat : level.AllBoats()) longestBoat = std::max(longestBoat, boat->length);
    // Rewarded slots are counted from the start: 4 open and 2 rewarded give a quay for 6. The
    // screen size is the one at the time of building, not of loading.
    const HarbourLayout layout(level.size, level.openSlots + level.rewardedSlots,
                               static_cast<int>(level.BoatColors().size()), root.GetWorld().ScreenSize(), longestBoat);
    const HarbourScenery scenery = AddHarbourScenery(root, layout);
    auto& dusk = root.Add<HardLevelModule>();
    dusk.m_ObjectsToDisable = {scenery.day};
    dusk.m_ObjectsToEnable = {scenery.dusk};

    SceneObject& cameraPlacement = root.AddChild("Camera placement");
    cameraPlacement.Add<Framing>(layout);

    auto& levelObject = root.Add<LevelObject>();
    levelObject.m_HardLevelModule = dusk;
    levelObject.m_LevelCameraPlacement = cameraPlacement;
    levelObject.m_CameraFOV = HarbourView::c_FieldOfView;

    GridManager& board = AddBoard(root, level, layout);
    board.m_SlotsManager = AddQuay(root, level, layout);
    if (level.tutorial.empty()) return;
    // The boats must exist before the tutorial can point at them.
    board.CreateLevelFromData();
    AddTutorial(levelObject, level, *board.m_ItemsParent);
}

}  // namespace

// A file that is refused throws here, before there is a template. The path also becomes the
// template's name.
Template LoadPuzzleLevel(const std::string& resourcePath) {
    return LevelTemplate(resourcePath, LevelFile::Read(resourcePath));
}

Template LevelTemplate(std::string name, LevelFile level) {
    // The template owns the level, and building only reads it, so the same data serves however
    // often it runs.
    return {std::move(name), [level = std::move(level)](SceneObject& root) { BuildLevel(root, level); }};
}

// The lists run in parallel: entry i of each boat list belongs to the same boat, and likewise for
// keys, barriers and dispensers. A new element must add to each list of its kind, or the later
// entries shift.
LevelLayoutData LayoutDataOf(const LevelFile& level) {
    LevelLayoutData data;
    for (const LevelFile::Boat& boat : level.boats) {
        data.m_HiddenIndexes.push_back(boat.hidden);
        data.m_Boats.push_back(TemplateOf(boat));
        // The index is the lowest cell, while the position is the middle of the area. A boat of
        // length 3 facing `Up` at (2, 3) has index (2, 3) but is centred on cell (2, 4).
        data.m_BoatIndexes.push_back(boat.at);
        data.m_BoatPositions.push_back(boat.Area().Centre());
        data.m_BoatRotations.push_back(RotationOf(boat.facing));
        data.m_BoatColors.push_back(boat.color);
        data.m_PassengerColors.push_back({boat.passengers});
    }
    data.m_StationPassengerColors = level.waiting;
    for (const LevelFile::Key& key : level.keys) {
        data.m_KeyIndexes.push_back(key.at);
        // With no size given, the footprint is a single cell.
        data.m_KeyPositions.push_back(Footprint{key.at}.Centre());
        data.m_KeyColors.push_back(key.color);
    }
    for (const LevelFile::Barrier& barrier : level.barriers) {
        data.m_BlockerIndexes.push_back(barrier.at);
        data.m_BlockerPositions.push_back(barrier.Area().Centre());
        // Its sections lie across its facing.
        data.m_BlockerRotations.push_back(RotationOf(barrier.alongX ? Facing::Up : Facing::Left));
        data.m_BlockerColors.push_back(barrier.color);
        data.m_BlockerSizes.push_back(barrier.sections);
    }
    for (const LevelFile::Dispenser& dispenser : level.dispensers) {
        const Vec3 position = dispenser.Area().Centre();
        data.m_DispenserIndexes.push_back(dispenser.at);
        data.m_DispenserPositions.push_back(position);
        data.m_DispenserRotations.push_back(RotationOf(dispenser.facing));
        // An entry is added even for a dispenser without boats, which keeps the lists in step. The
        // reference is used only before the next entry is added, as growth could move it.
        std::vector<DispenserBoat>& queue = data.m_DispenserBoats.emplace_back().dispenserBoats;
        for (const LevelFile::Boat& boat : dispenser.boats) {
            // Each queued boat starts at the dispenser's centre. Its cell is (-4, -4), from where
            // even a boat of length 4 ends at -1 and touches no cell of the board.
            queue.push_back({boat.passengers, TemplateOf(boat), boat.color, c_OffTheBoard, position});
        }
    }
    return data;
}

}  // namespace Harbour
