#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files, read and written with every result checked. A failure is a `std::system_error` that names the file.
namespace Files {

/// Whether anything has that name, a dangling link included.
bool Exists(const std::filesystem::path& file);

/// No read waits: a pipe or a device that is not a plain file fails. So does a file of more than `largest` bytes,
/// with `std::errc::file_too_large`, before anything is read.
std::string Read(const std::filesystem::path& file, std::uintmax_t largest = UINTMAX_MAX);

/// Replaces `file` in one step, creating its folder if need be. Whatever fails, and whenever the process or the machine
/// dies, the file holds all of the old content or all of the new. The old content lives on as `keepOldAs`, if given.
/// Where `file` is a symbolic link, what it leads to is replaced and the link stays; a link to anything but a plain
/// file (or to nothing yet) fails. The content is first written to a temporary file of this process's own, beside the
/// replaced one.
void WriteDurably(const std::filesystem::path& file, std::string_view content,
                  const std::filesystem::path& keepOldAs = {});

/// Writes `content` at the end of `file`, creating it if need be, as one whole piece or not at all: what a failure
/// leaves half-written is cut off again. Only a plain file is written to, and nothing waits for a reader.
void Append(const std::filesystem::path& file, std::string_view content);

/// Writes `file` plainly from its start, be it a plain file, a link or a pipe, but fails at once, not waiting, where a
/// pipe has no reader.
void Write(const std::filesystem::path& file, std::string_view content);

void Rename(const std::filesystem::path& from, const std::filesystem::path& to);

/// Renames a file that could not be read to `<file>.damaged-<n>`, the first number not taken, so that what it holds
/// is never written over. Logs a warning that gives `reason`.
void SetAside(const std::filesystem::path& file, std::string_view reason);

/// Keeps what `file` held, `content`, as `<file>.damaged-<n>` in the same way, and leaves `file` where it is: for a
/// file that was read, but only in part, and will soon be written over.
void SetAsideCopy(const std::filesystem::path& file, std::string_view content, std::string_view reason);

/// The temporary files that `WriteDurably` left in `folder` when a process died in the middle of a write. Only the
/// one holder of the folder may remove them: they may belong to a write under way in another process.
std::vector<std::filesystem::path> LeftTemporaries(const std::filesystem::path& folder);

enum class Operation { Inspect, Open, Read, Write, Sync, Close, Link, Rename, Remove, MakeFolder, Truncate };

/// Asked before each system call of the functions above. An `errno` other than 0 fails the call in its place.
using FaultInjector = std::function<int(Operation)>;
void InjectFaults(FaultInjector injector);

}  // namespace Files
