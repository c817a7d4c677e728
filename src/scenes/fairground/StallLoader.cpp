/*
 * Turns a parsed level into a scene: beach and stall first, then a row of targets for each shelf,
 * and last the LevelObject with camera and tutorial. Targets are kept by id while the scene is
 * built, so that tutorial steps can point at them.
 */
#include "scenes/fairground/StallLoader.h"

#include "core/level/LevelObject.h"
#include "engine/storage/Resources.h"
#include "scenes/fairground/Stall.h"
#include "scenes/fairground/StallLayout.h"
#include "scenes/fairground/Targets.h"
#include "scenes/models/Kit.h"

using Kestrune::Core::LevelObject;
using namespace Models;

namespace Fairground {
namespace {

void BuildLevel(SceneObject& root, const StallFile& level) {
    AddBeach(root);
    AddStall(root);

    std::map<std::string, Ref<SceneObject>> targets;
    for (std::size_t i = 0; i < level.shelves.size(); ++i) {
        const StallFile::Shelf& shelf = level.shelves[i];
        // Targets hang from the rail and count their height from the shelf, so moving the rail
        // moves the whole row.
        SceneObject& rail = AddPoint(root, "Shelf", c_Up * c_ShelfHeights[i]);
        for (const StallFile::Target& target : shelf.targets) targets[target.id] = AddTarget(rail, target);
        if (shelf.slide == 0) continue;
        // The loop sets the whole position, so it has to carry the shelf's height along; without
        // it the row would drop to the ground.
        AddLoop(rail, shelf.period, [slide = shelf.slide, y = c_ShelfHeights[i]](SceneObject& row, float t) {
            row.SetLocalPosition({slide * Swing(t), y, 0});
        });
    }

    auto& levelObject = root.Add<LevelObject>();
    levelObject.m_LevelCameraPlacement = AddPoint(root, "Camera placement", ViewPosition());
    levelObject.m_LevelCameraPlacement->SetLocalRotation(ViewRotation());
    levelObject.m_CameraFOV = c_FieldOfView;
    for (const TutorialStep& step : level.tutorial) {
        // Parse has made sure that each step names a target, so this lookup finds one.
        levelObject.m_TutorialData.push_back(
            {.m_Message = step.message, .m_TargetObject = targets.at(step.tap), .m_Delay = step.delay});
    }
}

}  // namespace

Template LoadShooterLevel(const std::string& resourcePath) {
    // The file is read and parsed here, while the template is made, so a bad level fails at
    // loading and not when the scene is built. The builder keeps the parsed level.
    return {resourcePath, [level = StallFile::Parse(Resources::Read(resourcePath), resourcePath)](SceneObject& root) {
                BuildLevel(root, level);
            }};
}

}  // namespace Fairground
