/*
 * Checks that stored files survive what goes wrong around them: interrupted calls, full disks,
 * pipes, links, other writers and damaged content. Durable writes, reads and appends come first,
 * then the lock that gives a folder one holder and clears leftovers when it is taken, then
 * resources and the preferences kept as JSON. The preference tests build a second Preferences on
 * the same folder, so they see what reached the disk and not what the first object remembers.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <optional>
#include <system_error>

#include "engine/storage/Files.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "support/CapturedLog.h"
#include "support/Damage.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// No test can cut the power, so this one holds the order that makes a power cut harmless.
TEST(Files, ADurableWriteFlushesTheContentBeforeTheRenameAndTheFolderAfter) {
    using enum Files::Operation;
    const TemporaryFolder folder;
    std::vector<Files::Operation> steps;
    // Only the first write finds one recorded step and gets EINTR. It has to be repeated, which
    // accounts for the two writes below. The last sync is the folder's, since a rename is sure to
    // last only once the folder itself is flushed.
    Files::InjectFaults([&](Files::Operation step) {
        if (step == Write || step == Sync || step == Rename) steps.push_back(step);
        return steps.size() == 1 ? EINTR : 0;
    });
    Files::WriteDurably(folder.Path() / "new/folder/file", "content");
    // The hook refers to steps, so it has to go before that does.
    Files::InjectFaults({});

    EXPECT_THAT(steps, testing::ElementsAre(Write, Write, Sync, Rename, Sync));
    EXPECT_EQ(Files::Read(folder.Path() / "new/folder/file"), "content");
}

TEST(Files, EveryWriteHasATemporaryFileOfItsOwnAndALinkStaysALink) {
    const TemporaryFolder folder;
    const fs::path save = folder.Path() / "save";
    // What another writer is making, and a folder in the place of the temporary file that writers once shared.
    PutFile(folder.Path() / "save.tmp-1-0", "another writer's");
    fs::create_directory(folder.Path() / "save.tmp");
    Files::WriteDurably(save, "first");
    Files::WriteDurably(save, "second", folder.Path() / "save.previous");
    EXPECT_EQ(Files::Read(save), "second");
    EXPECT_EQ(Files::Read(folder.Path() / "save.previous"), "first");
    EXPECT_EQ(Files::Read(folder.Path() / "save.tmp-1-0"), "another writer's");
    // A folder where the old content would be kept costs that copy alone, and leaves no second name behind.
    fs::create_directory(folder.Path() / "other.previous");
    // Three rounds, because the first has no old content to keep; the later two run into the
    // folder.
    for (const char* content : {"first", "second", "third"}) {
        Files::WriteDurably(folder.Path() / "other", content, folder.Path() / "other.previous");
    }
    EXPECT_EQ(Files::Read(folder.Path() / "other"), "third");
    EXPECT_THAT(Files::LeftTemporaries(folder.Path()), testing::ElementsAre(folder.Path() / "save.tmp-1-0"));

    // A player who keeps the save elsewhere, through a link, finds it updated there.
    fs::create_directory(folder.Path() / "elsewhere");
    // The target is relative to the link's own folder. A rename onto the link's name would replace
    // the link itself, so the write has to end at the file it points to, and a forgotten temporary
    // file would lie in that folder.
    fs::create_symlink("elsewhere/kept", folder.Path() / "linked");
    for (const char* content : {"made through a dangling link", "replaced through it"}) {
        Files::WriteDurably(folder.Path() / "linked", content);
        EXPECT_TRUE(fs::is_symlink(folder.Path() / "linked"));
        EXPECT_EQ(Files::Read(folder.Path() / "elsewhere/kept"), content);
    }
    EXPECT_THAT(Files::LeftTemporaries(folder.Path() / "elsewhere"), testing::IsEmpty());

    // Nor is a device or a pipe replaced by a file through one.
    ASSERT_EQ(mkfifo((folder.Path() / "pipe").c_str(), 0644), 0);
    fs::create_symlink("pipe", folder.Path() / "to-a-pipe");
    EXPECT_THROW(Files::WriteDurably(folder.Path() / "to-a-pipe", "content"), std::system_error);
    EXPECT_TRUE(fs::is_fifo(folder.Path() / "pipe"));
}

TEST(Files, NeitherAPipeNorAHugeFileHoldsUpAReadOrAnAppend) {
    const TemporaryFolder folder;
    const fs::path huge = folder.Path() / "huge";
    PutFile(huge, "");
    fs::resize_file(huge, std::uintmax_t{1} << 30);  // Sparse: it takes no room on the disk.
    try {
        // The limit is 1 MB, so the file has to be refused for its size instead of being read to
        // its end.
        Files::Read(huge, 1 << 20);
        ADD_FAILURE() << "read a file of 1 GB";
    } catch (const std::system_error& failure) {
        EXPECT_EQ(failure.code(), std::errc::file_too_large);
    }

    const fs::path pipe = folder.Path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    EXPECT_THROW(Files::Append(pipe, "no reader\n"), std::system_error);
    // Opened without waiting for a writer. Now that there is a reader, the pipe could be opened
    // and written to, so the append has to refuse it for being a pipe.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_THROW(Files::Append(pipe, "a reader\n"), std::system_error);
    char byte = 0;
    EXPECT_LE(read(reader, &byte, 1), 0) << "the pipe got a line";
    close(reader);
}

// A full disk takes part of a write and refuses the rest; a limit on the file size does the same.
TEST(Files, AnAppendThatCannotBeWholeLeavesNoPartOfIt) {
    const TemporaryFolder folder;
    const fs::path log = folder.Path() / "log";
    Files::Append(log, "one whole line\n");
    const std::uintmax_t size = fs::file_size(log);

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // The signal sent for a write past the limit ends the process by default. Ignored, it lets the
    // write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = before;
    // The log holds 15 bytes and may grow to 25, so 10 of the 35 new bytes fit and have to be
    // taken back. Only the soft limit moves, because an ordinary process can't raise a hard limit
    // again.
    limited.rlim_cur = size + 10;
    setrlimit(RLIMIT_FSIZE, &limited);
    EXPECT_THROW(Files::Append(log, "a line that is far too long to fit\n"), std::system_error);
    // Limit and signal handler belong to the whole process, so both are put back before anything
    // else is written.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(Files::Read(log), "one whole line\n");
    Files::Append(log, "the next line\n");
    EXPECT_EQ(Files::Read(log), "one whole line\nthe next line\n");
}

TEST(FolderLock, HoldsAFolderForOneHolderAtATimeAndClearsWhatDeadWritersLeft) {
    const TemporaryFolder parent;
    const fs::path folder = parent.Path() / "data";
    PutFile(parent.Path() / "left.tmp-1-0", "");
    {
        std::optional<FolderLock> first = FolderLock::TryTake(folder);
        ASSERT_TRUE(first.has_value());
        // It looks like a dead writer's leftover, but the holder might still be writing it. A
        // failed attempt to take the folder must therefore leave it alone, and the next successful
        // one removes it. The file in the parent folder is not the lock's to clear.
        PutFile(folder / "GameData.es3.tmp-99999-3", "half a save");
        EXPECT_FALSE(FolderLock::TryTake(folder).has_value());
        EXPECT_TRUE(Files::Exists(folder / "GameData.es3.tmp-99999-3")) << "removed while the folder was held";
    }
    EXPECT_TRUE(FolderLock::TryTake(folder).has_value());
    EXPECT_FALSE(Files::Exists(folder / "GameData.es3.tmp-99999-3"));
    EXPECT_TRUE(Files::Exists(parent.Path() / "left.tmp-1-0"));
}

TEST(Resources, AreFoundFromAnyWorkingDirectoryAndNamedWhenMissing) {
    const fs::path before = fs::current_path();
    fs::current_path("/");
    EXPECT_FALSE(Resources::Read("fonts/Quicksand-Bold.ttf").empty());
    fs::current_path(before);
    // A missing file, a folder, and a device that never reports an end, on which a plain read to
    // the end would not return.
    for (const char* path : {"fonts/none.ttf", "fonts", "/dev/zero"}) {
        EXPECT_THAT([&] { Resources::Read(path); }, ThrowsMessage<std::runtime_error>(HasSubstr(path)));
    }
}

TEST(Preferences, OnlyWhatWasSavedComesBack) {
    const TemporaryFolder folder;
    Preferences first(folder.Path());
    first.SetInt("lives", -3);
    first.SetString("time", "638000000000000000");
    first.SetInt("gone", 1);
    first.DeleteKey("gone");
    first.Save();
    first.SetInt("unsaved", 1);

    const Preferences second(folder.Path());
    EXPECT_EQ(second.GetInt("lives"), -3);
    EXPECT_EQ(second.GetString("time"), "638000000000000000");
    // The value was stored as a string, so it does not count as a number and the caller's default
    // comes back.
    EXPECT_EQ(second.GetInt("time", 7), 7);
    EXPECT_FALSE(second.HasKey("gone") || second.HasKey("unsaved"));
}

TEST(Preferences, AFileThatCannotBeReadIsSetAsideBeforeAnythingIsSavedInItsPlace) {
    const TemporaryFolder folder;
    const std::string damaged = R"({"deviceId": "c0ffee", "KRU.LifeSystem.Lives": 3)";
    PutFile(folder.Path() / "preferences.json", damaged);
    CapturedLog log;
    Preferences preferences(folder.Path());
    // The closing brace is missing, and nothing of such a file is used, not even the complete
    // pairs before the break.
    EXPECT_FALSE(preferences.HasKey("deviceId"));
    preferences.SetInt("KRU.LifeSystem.Lives", 5);
    preferences.Save();

    EXPECT_EQ(Files::Read(folder.Path() / "preferences.json.damaged-1"), damaged);
    EXPECT_EQ(Preferences(folder.Path()).GetInt("KRU.LifeSystem.Lives"), 5);
    EXPECT_EQ(log.Take("set aside as preferences.json.damaged-1"), 1);
    log.Take("preferences.json");

    // One too large to be real is set aside unread.
    PutFile(folder.Path() / "preferences.json", "");
    fs::resize_file(folder.Path() / "preferences.json", std::uintmax_t{1} << 30);
    EXPECT_FALSE(Preferences(folder.Path()).HasKey("KRU.LifeSystem.Lives"));
    // The first name is taken by the earlier file, so this one gets the next number, with its size
    // intact.
    EXPECT_EQ(fs::file_size(folder.Path() / "preferences.json.damaged-2"), std::uintmax_t{1} << 30);
    log.Take("preferences.json");
}

TEST(Preferences, AFileWithAValueThatCannotBeUsedIsKeptWholeBeforeItIsSavedOver) {
    // A string where a number belongs, a number where a string belongs, and a fraction for a whole
    // number. The third case reads nothing, so the copy can't depend on a getter having met the
    // bad value.
    const struct {
        const char* content;
        std::function<void(Preferences&)> read;
    } cases[] = {
        {R"({"deviceId": "c0ffee", "KRU.LifeSystem.Lives": "3"})",
         [](Preferences& stored) { EXPECT_EQ(stored.GetInt("KRU.LifeSystem.Lives", 5), 5); }},
        {R"({"deviceId": 12345})", [](Preferences& stored) { EXPECT_THAT(stored.DeviceId(), testing::SizeIs(32)); }},
        {R"({"deviceId": "c0ffee", "KRU.LifeSystem.Lives": 1.5})", [](Preferences&) {}},
    };
    for (const auto& [content, read] : cases) {
        const TemporaryFolder folder;
        PutFile(folder.Path() / "preferences.json", content);
        CapturedLog log;
        Preferences preferences(folder.Path());
        read(preferences);
        // Two saves but one copy: the second save replaces a file that the first has already put
        // right.
        for (const int lives : {4, 3}) {
            preferences.SetInt("KRU.LifeSystem.Lives", lives);
            preferences.Save();
        }
        EXPECT_EQ(Files::Read(folder.Path() / "preferences.json.damaged-1"), content);
        EXPECT_FALSE(Files::Exists(folder.Path() / "preferences.json.damaged-2")) << content;
        EXPECT_EQ(Preferences(folder.Path()).GetInt("KRU.LifeSystem.Lives"), 3);
        EXPECT_EQ(log.Take("is kept as preferences.json.damaged-1"), 1) << content;
    }
}

TEST(Preferences, TheDeviceIdLastsAndHasNothingToDoWithTheSeed) {
    std::vector<std::string> ids;
    for (int device = 0; device < 2; ++device) {
        TestWorld world({.seed = 5});
        ids.push_back(world.GetPreferences().DeviceId());
        // The id is on the disk already, although nothing here has called Save.
        EXPECT_EQ(Preferences(world.Setup().dataFolder).DeviceId(), ids.back());
        // The world's next draw equals the first of a fresh Random(5), so making the id has used
        // up none of the seeded numbers.
        EXPECT_EQ(world.GetRandom().Bits(), Random(5).Bits());
    }
    EXPECT_NE(ids[0], ids[1]);
}

TEST(Preferences, AMutatedFileIsReadOrReportedAndCanBeSavedOver) {
    const TemporaryFolder folder;
    // The seed is fixed, so each run goes through the same mutations.
    Random random(2);
    CapturedLog log;
    for (int round = 0; round < 200; ++round) {
        const std::string mutated = Mutated(R"({"deviceId": "c0ffee", "lives": 4, "time": "638000"})", random);
        PutFile(folder.Path() / "preferences.json", mutated);
        Preferences preferences(folder.Path());
        const int lives = preferences.GetInt("lives", 9);
        // One with a value that can't be used is read, and a copy is kept before it is saved over.
        const int replaced = log.Take("can't be used");
        EXPECT_TRUE(log.Take("preferences.json") == 0 || lives == 9) << mutated;

        preferences.Save();
        EXPECT_EQ(log.Take("is kept as"), replaced) << mutated;
        // Holds for a file that was set aside too: lives was never set, so the default comes back
        // again.
        EXPECT_EQ(Preferences(folder.Path()).GetInt("lives", 9), lives) << mutated;
        log.Take("can't be used");
        EXPECT_EQ(log.Take("preferences.json"), 0) << mutated;
    }
}

}  // namespace
