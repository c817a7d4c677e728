/*
 * Builds the pieces of the board that aren't boats: barriers and their crates, keys, boat
 * dispensers, and the pooled helicopter, darts and crate bursts. The build functions put a model
 * on the root they are given, add the puzzle component and point its fields at parts of that
 * model. The public functions hand these out as named templates, and AddPuzzlePools appends three
 * more to the pools' list. Crates, keys and darts are painted from the element colour table
 * through AddElementPaint.
 */
#include "scenes/harbour/BoardTemplates.h"

#include "core/DisableInTime.h"
#include "core/PoolScript.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "puzzle/board/BoatDispenser.h"
#include "puzzle/board/BoatPickerHeli.h"
#include "puzzle/board/GridBlocker.h"
#include "puzzle/board/GridBlockerDart.h"
#include "puzzle/board/GridBlockerKey.h"
#include "puzzle/board/GridBlockerSection.h"
#include "scenes/harbour/BoatTemplates.h"
#include "scenes/harbour/ColorTables.h"
#include "scenes/harbour/LevelFile.h"
#include "scenes/harbour/Signs.h"
#include "scenes/models/BoardPieces.h"

namespace Harbour {
namespace {

// With cells 1 apart, a box 0.9 wide around the middle of a cell ends 0.05 inside its edges, so
// the trigger stays out of the neighbouring cells.
constexpr Vec3 c_KeyReach{0.9f, 0.5f, 0.9f};
constexpr Vec2 c_DispenserSign{0.56f, 0.56f};

void BuildSection(SceneObject& root) {
    root.Add<GridBlockerSection>().m_ModelMaterialController = AddElementPaint(root, Models::AddCrate(root));
}

void BuildBarrier(SceneObject& root) {
    auto& barrier = root.Add<GridBlocker>();
    barrier.m_IsCellBlocker = true;
    // The barrier has no model of its own: its crates come from this template, and the child meant
    // for them starts out empty.
    barrier.m_GridBlockerSectionTemplate = Template("Section", BuildSection);
    barrier.m_SectionsParent = root.AddChild("Sections");
}

void BuildKey(SceneObject& root) {
    const Models::KeyBuoy buoy = Models::AddKeyBuoy(root);
    auto& key = root.Add<GridBlockerKey>();
    key.m_ModelMaterialController = AddElementPaint(root, buoy.paint);
    key.m_ModelTransform = buoy.model;
    key.m_RocketsTransforms.assign(buoy.rockets.begin(), buoy.rockets.end());

    auto& trigger = root.Add<BoxCollider>();
    trigger.m_IsTrigger = true;
    trigger.m_Size = c_KeyReach;
}

void BuildDispenser(SceneObject& root) {
    const Models::Boathouse house = Models::AddBoathouse(root);
    auto& dispenser = root.Add<BoatDispenser>();
    dispenser.m_Size = {1, LevelFile::c_DispenserLength};
    dispenser.m_DispenserModelSize = Int2(LevelFile::c_DispenserLength);
    dispenser.m_BoatStartPos = house.boatStart;
    dispenser.m_AmountText = AddFlatLabel(*house.labelPlace, c_DispenserSign);
}

void BuildHelicopter(SceneObject& root) {
    Models::AddHelicopter(root);
    auto& helicopter = root.Add<BoatPickerHeli>();
    helicopter.m_MoveSpeed = 20;
    // BuildBoat uses the same two constants, so changing them there keeps both in step. At this
    // pace four cells take 0.22 seconds.
    helicopter.m_MoveCurve = c_SlideEase;
    helicopter.m_MoveDuration = c_SecondsPerCell;
}

void BuildDart(SceneObject& root) {
    auto& dart = root.Add<GridBlockerDart>();
    dart.m_ModelMaterialController = AddElementPaint(root, Models::AddDart(root));
    dart.m_Speed = 16;
    dart.m_JumpHeight = 0.4f;
}

void BuildCrateBurst(SceneObject& root) {
    Models::AddCrateBurst(root);
    // The time comes from the model, so a burst that is made longer isn't cut off.
    root.Add<DisableInTime>().disableTime = Models::c_CrateBurstSeconds;
}

}  // namespace

Template BarrierTemplate() { return {"Barrier", BuildBarrier}; }

Template KeyTemplate() { return {"Key", BuildKey}; }

Template DispenserTemplate() { return {"Dispenser", BuildDispenser}; }

void AddPuzzlePools(PoolScript& pools) {
    // The helicopter carries boats in the board's frame, which is the world's.
    SceneObject& holder = pools.Object().AddChild("Puzzle pools");
    holder.SetPosition(c_Zero);
    pools.SpawnDetailsList.push_back({Template("BoatPickerHeli", BuildHelicopter), 1, holder});
    pools.SpawnDetailsList.push_back({Template("Dart", BuildDart), 8, holder});
    pools.SpawnDetailsList.push_back({Template("BoxBreakParticle", BuildCrateBurst), 8, holder});
}

}  // namespace Harbour
