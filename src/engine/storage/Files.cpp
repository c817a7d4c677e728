#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"

namespace Files {
namespace {

using std::filesystem::path;

FaultInjector s_Injector;

/// Makes one system call, again if a signal interrupts it. Answers as the call does: -1 and `errno` for a failure.
template <class SystemCall>
auto Call(Operation operation, SystemCall call) -> decltype(call()) {
    while (true) {
        const int fault = s_Injector ? s_Injector(operation) : 0;
        if (fault != 0) errno = fault;
        const auto result = fault != 0 ? -1 : call();
        if (result >= 0 || errno != EINTR) return result;
    }
}

[[noreturn]] void Fail(const char* verb, const path& file, int error = errno) {
    throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", verb, file.string()));
}

class OpenFile {
public:
    OpenFile(path file, int flags)
        : m_Path(std::move(file)),
          m_Descriptor(Call(Operation::Open, [&] { return open(m_Path.c_str(), flags | O_CLOEXEC, 0644); })) {
        if (m_Descriptor < 0) Fail("open", m_Path);
    }
    ~OpenFile() {
        if (m_Descriptor >= 0) close(m_Descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    /// Fails for anything but a plain file.
    struct stat Inspect(const char* verb) {
        struct stat status {};
        if (Call(Operation::Inspect, [&] { return fstat(m_Descriptor, &status); }) < 0) Fail("inspect", m_Path);
        if (!S_ISREG(status.st_mode)) Fail(verb, m_Path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
        return status;
    }

    std::string ReadAll(std::uintmax_t largest) {
        const struct stat status = Inspect("read");
        if (static_cast<std::uintmax_t>(status.st_size) > largest) Fail("read", m_Path, EFBIG);

        std::string content(status.st_size, '\0');
        std::size_t size = 0;
        while (size < content.size()) {
            const auto count =
                Call(Operation::Read, [&] { return read(m_Descriptor, &content[size], content.size() - size); });
            if (count < 0) Fail("read", m_Path);
            if (count == 0) break;
            size += count;
        }
        content.resize(size);
        return content;
    }

    void WriteAll(std::string_view rest) {
        while (!rest.empty()) {
            const auto count = Call(Operation::Write, [&] { return write(m_Descriptor, rest.data(), rest.size()); });
            if (count < 0) Fail("write", m_Path);
            rest.remove_prefix(count);
        }
    }

    /// Cuts the file back to `size` bytes.
    void Truncate(off_t size) {
        if (Call(Operation::Truncate, [&] { return ftruncate(m_Descriptor, size); }) < 0) Fail("truncate", m_Path);
    }

    /// From here on, reads and writes wait as they do by default.
    void Block() {
        const int flags = fcntl(m_Descriptor, F_GETFL);
        if (flags < 0 || fcntl(m_Descriptor, F_SETFL, flags & ~O_NONBLOCK) < 0) Fail("open", m_Path);
    }

    void SyncAndClose() {
        if (Call(Operation::Sync, [&] { return fsync(m_Descriptor); }) < 0) Fail("flush", m_Path);
        Close();
    }

    void Close() {
        if (Call(Operation::Close, [&] { return close(std::exchange(m_Descriptor, -1)); }) < 0) Fail("close", m_Path);
    }

private:
    path m_Path;
    int m_Descriptor;
};

constexpr char c_TemporaryMark[] = ".tmp-";

/// Of this process alone, and of this write alone: no other writer can rename or remove it under us.
path TemporaryName(path file) {
    static std::atomic<unsigned> s_Count{0};
    return file += fmt::format("{}{}-{}", c_TemporaryMark, getpid(), s_Count++);
}

/// What a chain of symbolic links leads to, the file itself where it is none. A loop fails, and so does a link that
/// leads to anything but a plain file or nothing.
path Resolved(path file) {
    constexpr int c_MostLinks = 40;
    for (int hop = 0; hop < c_MostLinks; ++hop) {
        struct stat status {};
        if (Call(Operation::Inspect, [&] { return lstat(file.c_str(), &status); }) < 0) {
            if (errno == ENOENT) return file;
            Fail("inspect", file);
        }
        if (!S_ISLNK(status.st_mode)) {
            // A link to a device or a pipe is no place to keep a file in.
            if (hop > 0 && !S_ISREG(status.st_mode)) Fail("write", file, EINVAL);
            return file;
        }
        std::error_code error;
        const path target = std::filesystem::read_symlink(file, error);
        if (error) Fail("follow", file, error.value());
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    Fail("follow", file, ELOOP);
}

bool TryRemove(const path& file) {
    return Call(Operation::Remove, [&] { return unlink(file.c_str()); }) == 0 || errno == ENOENT;
}

void MakeFolder(const path& folder) {
    if (Exists(folder)) return;
    if (folder.has_parent_path()) MakeFolder(folder.parent_path());
    const int result = Call(Operation::MakeFolder, [&] { return mkdir(folder.c_str(), 0755); });
    if (result < 0 && errno != EEXIST) Fail("create", folder);
}

/// A second name costs no copy and no flush. Where the file system has none, the new content is still worth saving.
/// Where the other name cannot be taken (a folder has it, say), the link made for it goes again.
void TryKeepAs(const path& file, const path& otherName) {
    const path temporary = TemporaryName(otherName);
    try {
        if (!TryRemove(temporary)) Fail("remove", temporary);
        if (Call(Operation::Link, [&] { return link(file.c_str(), temporary.c_str()); }) < 0) Fail("keep", file);
        Rename(temporary, otherName);
    } catch (const std::system_error& failure) {
        Log::Warning("{}", failure.what());
        TryRemove(temporary);
    }
}

/// `<file>.damaged-<n>`, with the first number that no file has.
path FreeAsideName(const path& file) {
    const auto aside = [&](int number) { return path(file) += fmt::format(".damaged-{}", number); };
    int number = 1;
    while (Exists(aside(number))) ++number;
    return aside(number);
}

}  // namespace

bool Exists(const path& file) {
    struct stat status {};
    if (Call(Operation::Inspect, [&] { return lstat(file.c_str(), &status); }) == 0) return true;
    if (errno != ENOENT) Fail("inspect", file);
    return false;
}

// Opening a pipe would wait for a writer without O_NONBLOCK.
std::string Read(const path& file, std::uintmax_t largest) {
    return OpenFile(file, O_RDONLY | O_NONBLOCK | O_NOCTTY).ReadAll(largest);
}

void WriteDurably(const path& given, std::string_view content, const path& keepOldAs) {
    const path file = Resolved(given);
    const path folder = file.has_parent_path() ? file.parent_path() : ".";
    const path temporary = TemporaryName(file);
    MakeFolder(folder);
    // A process that died with this process's number may have left one of that name.
    if (!TryRemove(temporary)) Fail("remove", temporary);
    try {
        OpenFile output(temporary, O_WRONLY | O_CREAT | O_EXCL);
        output.WriteAll(content);
        output.SyncAndClose();
        if (!keepOldAs.empty()) TryKeepAs(file, keepOldAs);
        Rename(temporary, file);
    } catch (const std::system_error&) {
        TryRemove(temporary);
        throw;
    }
    OpenFile(folder, O_RDONLY | O_DIRECTORY).SyncAndClose();
}

void Append(const path& file, std::string_view content) {
    if (file.has_parent_path()) MakeFolder(file.parent_path());
    // Opening a pipe would wait for a reader without O_NONBLOCK, and writing to one would wait for room.
    OpenFile output(file, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY);
    const off_t size = output.Inspect("write").st_size;
    try {
        output.WriteAll(content);
    } catch (const std::system_error&) {
        output.Truncate(size);
        throw;
    }
}

void Write(const path& file, std::string_view content) {
    OpenFile output(file, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY);
    output.Block();
    output.WriteAll(content);
    output.Close();
}

void Rename(const path& from, const path& to) {
    if (Call(Operation::Rename, [&] { return rename(from.c_str(), to.c_str()); }) < 0) Fail("rename", from);
}

void SetAside(const path& file, std::string_view reason) {
    const path aside = FreeAsideName(file);
    Rename(file, aside);
    Log::Warning("{} is set aside as {}: {}", file.string(), aside.filename().string(), reason);
}

void SetAsideCopy(const path& file, std::string_view content, std::string_view reason) {
    const path aside = FreeAsideName(file);
    WriteDurably(aside, content);
    Log::Warning("A copy of {} is kept as {}: {}", file.string(), aside.filename().string(), reason);
}

std::vector<path> LeftTemporaries(const path& folder) {
    // "<name>.tmp-<process>-<write>"
    const auto isTemporary = [](std::string_view name) {
        const std::size_t mark = name.rfind(c_TemporaryMark);
        if (mark == 0 || mark == std::string_view::npos) return false;
        const std::string_view numbers = name.substr(mark + std::size(c_TemporaryMark) - 1);
        const std::size_t dash = numbers.find('-');
        const auto isNumber = [](std::string_view text) {
            return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
        };
        return dash != std::string_view::npos && isNumber(numbers.substr(0, dash)) &&
               isNumber(numbers.substr(dash + 1));
    };
    std::vector<path> left;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (isTemporary(entry.path().filename().string())) left.push_back(entry.path());
    }
    return left;
}

void InjectFaults(FaultInjector injector) { s_Injector = std::move(injector); }

}  // namespace Files
