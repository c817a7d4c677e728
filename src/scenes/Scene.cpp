/*
 * Checks and builds a scene of either kind from one table of recipes. A recipe joins a data
 * folder, a default level table, a level loader and a build function, so the check before play
 * runs the same loader that the world is given for play.
 */
#include "scenes/Scene.h"

#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "scenes/LevelTableFile.h"
#include "scenes/PuzzleScene.h"
#include "scenes/ShooterScene.h"
#include "scenes/fairground/StallLoader.h"
#include "scenes/harbour/LevelLoader.h"

namespace {

struct Recipe {
    const char* dataFolderName;
    const char* levelTable;
    Template (*loadLevel)(const std::string& path);
    void (*build)(SceneObject& root, const SceneOptions& options);
};

const Recipe& RecipeOf(SceneKind kind) {
    // The rows stand in the order of SceneKind, whose value is the index: Shooter is 1 and picks
    // the second row. A new kind needs its row at the matching place.
    static constexpr Recipe c_Recipes[] = {
        {"Moorfall", "levels/table.json", Harbour::LoadPuzzleLevel, BuildPuzzleScene},
        {"MoorfallShooter", "shooter/table.json", Fairground::LoadShooterLevel, BuildShooterScene},
    };
    return c_Recipes[static_cast<int>(kind)];
}

}  // namespace

std::filesystem::path SceneOptions::LevelTable() const {
    return levelTable.empty() ? RecipeOf(kind).levelTable : levelTable;
}

std::string DataFolderName(SceneKind kind) { return RecipeOf(kind).dataFolderName; }

void CheckScene(const SceneOptions& options) {
    Resources::CheckManifest();
    for (const auto& level : LevelTableFile::Read(options.LevelTable()).table.GetFlattenGameSubLevels()) {
        // The loaded template is dropped; the call is made for the error that a bad level throws.
        RecipeOf(options.kind).loadLevel(level.m_LoadPath + level.m_LevelTemplateName);
    }
}

void BuildScene(World& world, const SceneOptions& options) {
    const Recipe& recipe = RecipeOf(options.kind);
    world.GetResources().SetTemplateLoader(recipe.loadLevel);
    // The builder holds the options by reference, so they must still exist when it runs.
    world.Instantiate(Template("Scene", [&](SceneObject& root) { recipe.build(root, options); }));
}
