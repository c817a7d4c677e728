#pragma once

#include <filesystem>

#include "core/Manager.h"
#include "core/data/RawGameData.h"

namespace Kestrune::Core {

class ISaveLoadManager {
public:
    virtual void SaveGameData(const Data::Editable::Raw::GameData& gameData) = 0;
    virtual Data::Editable::Raw::GameData LoadGameData() = 0;
    virtual void ClearGameData() = 0;

protected:
    ~ISaveLoadManager() = default;
};

/// Keeps the player's progress in the `SaveFile` of the world's data folder.
class SaveLoadManager : public Manager<SaveLoadManager>, public ISaveLoadManager {
public:
    /// Throws when it fails, and the save that was there stays whole.
    void SaveGameData(const Data::Editable::Raw::GameData& gameData) override;
    /// Always answers a record that can be played with.
    Data::Editable::Raw::GameData LoadGameData() override;
    /// Empties the data folder. A symbolic link in it is removed, not followed.
    void ClearGameData() override;

private:
    const std::filesystem::path& DataFolder() const;
};

}  // namespace Kestrune::Core
