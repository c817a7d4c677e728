#pragma once

#include <filesystem>
#include <optional>
#include <string>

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

/// Keeps the player's progress in the data folder:
///
///     GameData.es3              the save, replaced in one step
///     GameData.es3.previous     the save before it
///     GameData.es3.damaged-1    a file that could not be read, set aside and never touched again
class SaveLoadManager : public Manager<SaveLoadManager>, public ISaveLoadManager {
public:
    /// Throws when it fails, and the save that was there stays whole.
    void SaveGameData(const Data::Editable::Raw::GameData& gameData) override;
    /// Never fails: in place of a save that cannot be read it answers the previous one, else the defaults.
    Data::Editable::Raw::GameData LoadGameData() override;
    /// Empties the data folder. A symbolic link in it is removed, not followed.
    void ClearGameData() override;

private:
    struct SpoiledCopy {
        std::filesystem::path file;
        std::string text;
    };

    Data::Editable::Raw::GameData Recover();
    /// A file that was read, but only in part, is kept whole before anything is saved over it.
    Data::Editable::Raw::GameData Loaded(const std::filesystem::path& file, Data::Editable::Raw::GameData record,
                                         std::optional<std::string> spoiledText);
    /// Throws when the copy cannot be made, and tries again at the next save.
    void KeepSpoiledCopy();
    std::filesystem::path SavePath() const;

    /// Set while the file in the save's place is one that could be neither read nor set aside.
    bool m_IsUnreadSaveInPlace = false;
    /// What a file that was read in part held, until a copy of it is kept.
    std::optional<SpoiledCopy> m_SpoiledCopy;
};

}  // namespace Kestrune::Core
