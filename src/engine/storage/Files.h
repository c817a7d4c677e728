#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// Whole files, read and written with every result checked. A failure is a `std::system_error` that names the file.
namespace Files {

/// Whether anything has that name, a dangling link included.
bool Exists(const std::filesystem::path& file);
std::string Read(const std::filesystem::path& file);

/// Replaces `file` in one step, creating its folder if need be. Whatever fails, and whenever the process or the machine
/// dies, the file holds all of the old content or all of the new. The old content lives on as `keepOldAs`, if given.
void WriteDurably(const std::filesystem::path& file, std::string_view content,
                  const std::filesystem::path& keepOldAs = {});

void Rename(const std::filesystem::path& from, const std::filesystem::path& to);

enum class Operation { Inspect, Open, Read, Write, Sync, Close, Link, Rename, Remove, MakeFolder };

/// Asked before each system call of the functions above. An `errno` other than 0 fails the call in its place.
using FaultInjector = std::function<int(Operation)>;
void InjectFaults(FaultInjector injector);

}  // namespace Files
