/*
 * Puts save files through damage, failing disk operations, killed processes and random mutations,
 * and checks that progress survives. SaveLoadManager keeps the current save beside the one before
 * it; a load that cannot use the current file sets it aside under a damaged name and falls back to
 * the previous save, then to the defaults. The tests write files directly or save through the
 * manager, load again and compare whole records built by Progress. The captured log shows what was
 * reported, and SomeFileHolds whether old content still exists under some name.
 */
#include "core/data/SaveLoadManager.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <limits>

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "support/CapturedLog.h"
#include "support/Damage.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using Kestrune::Core::SaveLoadManager;
using Kestrune::Core::Data::Editable::Raw::GameData;

/// A record in which every field differs from its default and tells which save it came from.
GameData Progress(int n) {
    // The third value, level, is n itself, so a whole expected record can be rebuilt from the
    // level that was loaded.
    return {{false, n % 2 == 0, false},
            n + 0.1f,
            n,
            n + 1,
            -n,
            n + 2,
            fmt::format("v{}", n),
            {1, 2, 3, 4, 5, 6, 7, 8, 9, n},
            {{PowerUpType::boat_picker, n}, {PowerUpType::passenger_magnet, -1}},
            n + 3};
}

struct SaveFile : testing::Test {
    ~SaveFile() override {
        // The faults are set through a static call, so they have to be cleared before the members
        // are destroyed and the next test begins.
        Files::InjectFaults({});
        log.Take("previous save");
    }

    void Empty() { saves.ClearGameData(); }

    /// Fails the file operation of that number, and if `forGood` all after it too.
    void FailOperation(int number, bool forGood) {
        // Counting starts anew, so after a run an `operations` below `number` means that the
        // chosen failure was never reached.
        operations = 0;
        Files::InjectFaults([=, this](Files::Operation) {
            ++operations;
            return operations == number || (forGood && operations > number) ? EIO : 0;
        });
    }

    bool SomeFileHolds(const std::string& content) const {
        return std::ranges::any_of(fs::directory_iterator(folder),
                                   [&](const auto& entry) { return Files::Read(entry.path()) == content; });
    }

    CapturedLog log;
    TestWorld world;
    SaveLoadManager& saves = world.Make<SaveLoadManager>();
    const fs::path folder = world.Setup().dataFolder;
    const fs::path file = folder / "GameData.es3";
    int operations = 0;
};

TEST_F(SaveFile, AFirstRunWritesTheDefaultsInFieldOrder) {
    fs::remove(folder);
    EXPECT_EQ(saves.LoadGameData(), GameData());
    EXPECT_EQ(Json::parse(Files::Read(file)), Json::parse(R"({
        "settingsData": {"hapticsEnabled": true, "soundEnabled": true, "musicEnabled": true},
        "playTime": 0, "level": 0, "attemptNumber": 0, "softCurrency": 200, "hardCurrency": 0, "version": "",
        "playerActionsData": {"interstitialShownAmount": 0, "rvShownAmount": 0, "lastLaunchTime": 0, "boostersUsed": 0,
            "extraSlotsUsed": 0, "extraPassengersUsed": 0, "magnetUsed": 0, "pickerUsed": 0, "coinsSpent": 0,
            "lastLevelCumulativePlaytime": 0},
        "powerUpData": [], "freeLivesLeft": 0})"));
}

TEST_F(SaveFile, KeepsEveryFieldAndTheKeysOfOtherVersions) {
    // The text imitates an oversized number and an open bracket; inside quotes neither may upset
    // the reading, and the unknown key has to outlive a save.
    PutFile(file, R"({"pet": {"name": "1e999 [\"Rex"}, "powerUpData": [{"m_Type": 1, "m_Count": 2}]})");
    EXPECT_EQ(saves.LoadGameData(), (GameData{.powerUpData = {{PowerUpType::passenger_magnet, 2}}}));

    saves.SaveGameData(Progress(7));
    EXPECT_EQ(saves.LoadGameData(), Progress(7));
    EXPECT_EQ(Json::parse(Files::Read(file))["pet"]["name"], "1e999 [\"Rex");
}

TEST_F(SaveFile, AnImpossibleValueCostsNoOther) {
    // Unless a case says otherwise, the bad field is expected at its default. 4294967297 would
    // become 1 if cut to 32 bits, 1e39 is too large for a float and 1e999 for a double. An unknown
    // or repeated power-up type costs the whole list, whereas a count of -5 is raised to -1 and
    // the rest of the list stays.
    const struct {
        std::string key, value;
        GameData expected = {};
    } cases[] = {
        {"level", "-1"},
        {"level", "2147483647"},
        {"level", "1.5"},
        {"playTime", "1e39"},
        {"playTime", "1e999"},
        {"playTime", "-2"},
        {"softCurrency", "\"9\""},
        {"softCurrency", "4294967297"},
        {"version", "1"},
        {"playerActionsData", "[]"},
        {"settingsData", R"({"soundEnabled": 0, "musicEnabled": false})", {.settingsData{true, true, false}}},
        {"powerUpData", R"([{"m_Type": 0, "m_Count": 1}, {"m_Type": 9, "m_Count": 1}])"},
        {"powerUpData", R"([{"m_Type": 0, "m_Count": 1}, {"m_Type": 0, "m_Count": 1}])"},
        {"powerUpData",
         R"([{"m_Type": 0, "m_Count": -5}, {"m_Type": 1, "m_Count": 4}])",
         {.powerUpData{{PowerUpType::boat_picker, -1}, {PowerUpType::passenger_magnet, 4}}}},
    };
    for (auto [key, value, expected] : cases) {
        const std::string content = fmt::format(R"({{"{}": {}, "hardCurrency": 5}})", key, value);
        PutFile(file, content);
        expected.hardCurrency = 5;
        EXPECT_EQ(saves.LoadGameData(), expected) << key << ": " << value;
        EXPECT_EQ(log.Take('"' + key + '"'), 1) << key << ": " << value;
        // The value is kept, and not only until a second save writes over the previous one.
        saves.SaveGameData(Progress(1));
        saves.SaveGameData(Progress(2));
        EXPECT_TRUE(SomeFileHolds(content)) << key << ": " << value;
    }
    EXPECT_EQ(log.Take("is kept as GameData.es3.damaged-"), std::size(cases));
}

TEST_F(SaveFile, ADamagedSaveIsSetAsideForThePreviousOneOrTheDefaults) {
    saves.SaveGameData(Progress(1));
    saves.SaveGameData(Progress(2));
    // Cut off in the middle of a key. The second save has moved the first into the previous slot,
    // so that is what loads.
    PutFile(file, "{\"level\": 2, \"soft");
    EXPECT_EQ(saves.LoadGameData(), Progress(1));
    EXPECT_EQ(log.Take("Loaded the previous save"), 1);
    EXPECT_EQ(saves.LoadGameData(), Progress(1));

    // Valid JSON but not an object, next to an empty previous save: with both unusable, the
    // defaults are left.
    PutFile(file, "[]");
    PutFile(folder / "GameData.es3.previous", "");
    EXPECT_EQ(saves.LoadGameData(), GameData());
    EXPECT_EQ(log.Take("starting from the defaults"), 1);

    PutFile(file, "damaged during play");
    // A save also checks the file it replaces, so damage done since the load is set aside instead
    // of being lost with the second save.
    saves.SaveGameData(Progress(3));
    saves.SaveGameData(Progress(4));
    for (const char* damaged : {"{\"level\": 2, \"soft", "[]", "", "damaged during play"}) {
        EXPECT_TRUE(SomeFileHolds(damaged)) << damaged;
    }
    EXPECT_EQ(log.Take("is set aside"), 4);

    // Nor is a save deleted from outside a first run, whose defaults would soon take the place of the previous one.
    Empty();
    saves.SaveGameData(Progress(3));
    saves.SaveGameData(Progress(4));
    fs::remove(file);
    EXPECT_EQ(saves.LoadGameData(), Progress(3));
    EXPECT_EQ(log.Take("Loaded the previous save"), 1);
}

TEST_F(SaveFile, ATallyPastItsEndIsSavedAtItAndAHugeFileIsSetAsideUnread) {
    GameData farOn = Progress(1);
    farOn.level = std::numeric_limits<int>::max() - 10;
    farOn.playTime = 3e9f;
    saves.SaveGameData(farOn);
    const GameData loaded = saves.LoadGameData();
    EXPECT_EQ(loaded.level, 2'000'000'000);
    EXPECT_EQ(loaded.playTime, 2e9f);
    EXPECT_EQ(loaded.softCurrency, farOn.softCurrency);

    saves.SaveGameData(Progress(2));
    // Grows the file to 1 GiB without writing the data. The same size under the damaged name shows
    // that it was moved as it stood.
    fs::resize_file(file, std::uintmax_t{1} << 30);
    EXPECT_EQ(saves.LoadGameData().level, 2'000'000'000) << "the previous save";
    EXPECT_EQ(fs::file_size(folder / "GameData.es3.damaged-1"), std::uintmax_t{1} << 30);
    EXPECT_EQ(log.Take("is set aside"), 1);
}

TEST_F(SaveFile, AFullDiskIsReportedAndLeavesTheOldSave) {
    saves.SaveGameData(Progress(1));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which would end the process; ignored, it leaves the
    // write to fail with an error.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    std::string report;
    try {
        saves.SaveGameData(Progress(2));
    } catch (const std::system_error& failure) {
        report = failure.what();
    }
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(report, testing::HasSubstr("GameData.es3"));
    EXPECT_EQ(saves.LoadGameData(), Progress(1));
}

TEST_F(SaveFile, WhicheverOperationOfASaveFailsTheOldSaveOrTheNewSurvives) {
    for (const bool forGood : {false, true}) {
        // Fails the first operation, then the second and so on, until a save finishes with fewer
        // operations than the number chosen and so met no failure.
        for (int failing = 1;; ++failing) {
            SCOPED_TRACE(fmt::format("operation {}, for good: {}", failing, forGood));
            saves.SaveGameData(Progress(1));
            FailOperation(failing, forGood);
            bool isReported = false;
            try {
                saves.SaveGameData(Progress(2));
            } catch (const std::system_error&) {
                isReported = true;
            }
            Files::InjectFaults({});

            const GameData survivor = saves.LoadGameData();
            // The old save may survive only if the failure was thrown; a save that returned
            // normally has to be the one that loads.
            EXPECT_TRUE(survivor == Progress(2) || (isReported && survivor == Progress(1)));
            if (operations < failing) break;
            EXPECT_TRUE(log.Take("Cannot") > 0 || isReported);
        }
        EXPECT_GT(operations, 10);
    }
}

TEST_F(SaveFile, WhicheverOperationOfALoadFailsPlayGoesOnAndTheFileIsNotLost) {
    // A whole save, one with an impossible value and one that is no JSON take different paths
    // through the load, so failures are tried on each.
    for (const std::string content : {R"({"level": 2})", R"({"level": "57"})", "damaged"}) {
        for (const bool forGood : {false, true}) {
            for (int failing = 1;; ++failing) {
                SCOPED_TRACE(fmt::format("{}, operation {}, for good: {}", content, failing, forGood));
                Empty();
                PutFile(folder / "GameData.es3.previous", R"({"level": 1})");
                PutFile(file, content);
                FailOperation(failing, forGood);
                const int level = saves.LoadGameData().level;
                Files::InjectFaults({});
                log.Take("GameData.es3");
                log.Take("Cannot");
                if (operations < failing) break;

                if (content == "damaged") {
                    EXPECT_TRUE(saves.LoadGameData().level == 1 || SomeFileHolds(R"({"level": 1})"));
                }
                // Two saves replace both the current and the previous file, so content found
                // afterwards was kept on purpose.
                saves.SaveGameData(Progress(8));
                saves.SaveGameData(Progress(9));
                EXPECT_TRUE(level == 2 || SomeFileHolds(content));
            }
        }
    }
}

TEST_F(SaveFile, AProcessKilledWhileSavingLeavesOneWholeSave) {
    Random random(3);
    saves.SaveGameData(Progress(0));
    int lastLevel = 0;
    for (int round = 0; round < 100; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            saves.SaveGameData(Progress(lastLevel + 1));
            // Closing the write end tells the parent that one save is complete; the loop after it
            // runs until the kill.
            close(ready[1]);
            for (int n = lastLevel + 2;; ++n) saves.SaveGameData(Progress(n));
        }
        char none;
        // read returns 0 once no write end is open, so the parent has to close its own first or it
        // would wait for ever.
        close(ready[1]);
        EXPECT_EQ(read(ready[0], &none, 1), 0);
        close(ready[0]);
        usleep(random.Range(0, 3000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const GameData loaded = saves.LoadGameData();
        // A mixture of two saves would differ from the record rebuilt from its level.
        ASSERT_EQ(loaded, Progress(loaded.level));
        // The child had finished at least one save of a higher level before the kill, so the level
        // has to rise in every round.
        ASSERT_GT(loaded.level, lastLevel);
        ASSERT_EQ(log.Take("GameData.es3"), 0);
        lastLevel = loaded.level;
    }
}

TEST_F(SaveFile, AMutatedSaveLoadsAsSomethingPlayableOrIsKept) {
    saves.SaveGameData(Progress(5));
    const std::string sound = Files::Read(file);
    Random random(4);
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        Empty();
        const std::string mutated = Mutated(sound, random);
        PutFile(file, mutated);
        const GameData loaded = saves.LoadGameData();
        EXPECT_TRUE(loaded.level >= 0 && loaded.playTime >= 0 && std::isfinite(loaded.playTime)) << mutated;

        saves.SaveGameData(loaded);
        EXPECT_EQ(saves.LoadGameData(), loaded) << mutated;
        EXPECT_TRUE(SomeFileHolds(mutated)) << mutated;
        refused += log.Take("is set aside");
        log.Take("takes its default");
    }
    // More than 30 and fewer than 270 reports over 300 rounds show that both refusing and
    // accepting a mutated save were exercised.
    EXPECT_THAT(refused, testing::AllOf(testing::Gt(30), testing::Lt(270)));
}

TEST_F(SaveFile, ClearingFollowsNoLinkOutOfTheDataFolder) {
    const TemporaryFolder elsewhere;
    PutFile(elsewhere.Path() / "photo", "precious");
    saves.SaveGameData(Progress(1));
    fs::create_directory(folder / "inner");
    fs::create_directory_symlink(elsewhere.Path(), folder / "link");
    // One link lies at the top and one a level deeper, so both have to be removed as links,
    // without touching what they point to.
    fs::create_directory_symlink(elsewhere.Path(), folder / "inner/link");

    saves.ClearGameData();
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(Files::Read(elsewhere.Path() / "photo"), "precious");
}

}  // namespace
