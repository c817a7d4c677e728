/*
 * Holds a folder through an exclusive flock on a descriptor of the folder itself. That descriptor
 * is the only state: moving hands it on and leaves -1 behind, and closing it gives up the lock.
 */
#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

std::optional<FolderLock> FolderLock::TryTake(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), fmt::format("Cannot open {}", folder.string()));
    }
    // Owns the descriptor before the lock is tried, so the empty return and the throw below both
    // close it.
    FolderLock lock(descriptor);
    while (flock(descriptor, LOCK_EX | LOCK_NB) < 0) {
        if (errno == EWOULDBLOCK) return {};
        if (errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), fmt::format("Cannot lock {}", folder.string()));
        }
    }
    // Must come after the lock: until then, these files may belong to a holder's unfinished write.
    // One that can't be removed doesn't stop the taking.
    for (const std::filesystem::path& left : Files::LeftTemporaries(folder)) {
        std::error_code ignored;
        std::filesystem::remove(left, ignored);
    }
    return lock;
}

FolderLock::FolderLock(FolderLock&& other) noexcept : m_Descriptor(std::exchange(other.m_Descriptor, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (m_Descriptor >= 0) close(m_Descriptor);
        m_Descriptor = std::exchange(other.m_Descriptor, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (m_Descriptor >= 0) close(m_Descriptor);
}
