#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

    std::string ReadAll() {
        struct stat status {};
        if (Call(Operation::Inspect, [&] { return fstat(m_Descriptor, &status); }) < 0) Fail("inspect", m_Path);
        if (!S_ISREG(status.st_mode)) Fail("read", m_Path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);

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

    void SyncAndClose() {
        if (Call(Operation::Sync, [&] { return fsync(m_Descriptor); }) < 0) Fail("flush", m_Path);
        if (Call(Operation::Close, [&] { return close(std::exchange(m_Descriptor, -1)); }) < 0) Fail("close", m_Path);
    }

private:
    path m_Path;
    int m_Descriptor;
};

path TemporaryName(path file) { return file += ".tmp"; }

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
void TryKeepAs(const path& file, const path& otherName) {
    try {
        const path temporary = TemporaryName(otherName);
        if (!TryRemove(temporary)) Fail("remove", temporary);
        if (Call(Operation::Link, [&] { return link(file.c_str(), temporary.c_str()); }) < 0) Fail("keep", file);
        Rename(temporary, otherName);
    } catch (const std::system_error& failure) {
        Log::Warning("{}", failure.what());
    }
}

}  // namespace

bool Exists(const path& file) {
    struct stat status {};
    if (Call(Operation::Inspect, [&] { return lstat(file.c_str(), &status); }) == 0) return true;
    if (errno != ENOENT) Fail("inspect", file);
    return false;
}

// Opening a pipe would wait for a writer without O_NONBLOCK.
std::string Read(const path& file) { return OpenFile(file, O_RDONLY | O_NONBLOCK).ReadAll(); }

void WriteDurably(const path& file, std::string_view content, const path& keepOldAs) {
    const path folder = file.has_parent_path() ? file.parent_path() : ".";
    const path temporary = TemporaryName(file);
    MakeFolder(folder);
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

void Rename(const path& from, const path& to) {
    if (Call(Operation::Rename, [&] { return rename(from.c_str(), to.c_str()); }) < 0) Fail("rename", from);
}

void InjectFaults(FaultInjector injector) { s_Injector = std::move(injector); }

}  // namespace Files
