#pragma once

#include <filesystem>
#include <string>

#include "platform/services/AdMode.h"

class World;

enum class SceneKind { Puzzle, Shooter };

struct SceneOptions {
    SceneKind kind = SceneKind::Puzzle;
    std::filesystem::path levelTable;  ///< Empty for the scene's own.
    AdMode adMode = AdMode::Ready;
    bool hasDebugPanel = false;

    /// The resource path of the table that is played.
    std::filesystem::path LevelTable() const;
};

/// The name of the scene's data folder. Each has its own, so neither touches the other's progress.
std::string DataFolderName(SceneKind kind);

/// Throws, with one clear line, for a missing asset or a table or level that would be refused later, in mid-play.
void CheckScene(const SceneOptions& options);

/// Fills an empty world. The game starts in its first frame.
void BuildScene(World& world, const SceneOptions& options);
