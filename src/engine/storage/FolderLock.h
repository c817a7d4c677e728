#pragma once

#include <filesystem>
#include <optional>

/// A data folder held by one process alone, for as long as this lives. The system lets it go when the process ends,
/// however it ends, so a copy that was killed bars nobody. It takes no file: the folder itself is locked.
class FolderLock {
public:
    /// Creates the folder if need be. Nothing when another process holds it. Throws when the folder can't be opened.
    /// Once held, it removes what writers that died in the middle of a write left behind.
    static std::optional<FolderLock> TryTake(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : m_Descriptor(descriptor) {}

    int m_Descriptor;
};
