#pragma once

#include <filesystem>

#include "core/level/ChapteredLevelContainer.h"

namespace Kestrune::Core {
class LevelManager;
}

/// A level table as its JSON file gives it. Each entry's resource path is that of the level file beside the table.
struct LevelTableFile {
    Kestrune::Core::ChapteredLevelContainer table;
    int loopStart = 0;

    /// `path` is a resource path: "levels/table.json", or an absolute one. Throws an error that gives the file, the
    /// element and the reason when the table is refused.
    static LevelTableFile Read(const std::filesystem::path& path);

    void ApplyTo(Kestrune::Core::LevelManager& manager) const;
};
