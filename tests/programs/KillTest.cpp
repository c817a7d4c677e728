/*
 * Kills the drive tool at random moments of a script that keeps saving, then starts it again on
 * the same folder, twenty times over. Each relaunch must exit with 0, report no errors and agree
 * with the save about the level. The kills share one folder, so each game starts from whatever the
 * last one left behind.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sstream>
#include <thread>

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "programs/Process.h"

namespace {

/// Play that saves often: every change of a setting is saved at once, and so is every loss of focus.
std::string SavingScript() {
    std::string script;
    for (int round = 0; round < 200; ++round) {
        script += "wait 0.4\npress settings\nwait 0.4\npress sound\npress music\npress haptics\npress settings-close\n";
        script += "focus off\nfocus on\ntap-boat a\n";
    }
    return script;
}

// A file set aside under such a name means that a launch met one that it could not read, so the
// test wants none.
std::vector<std::string> SetAside(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".damaged") != std::string::npos) names.push_back(name);
    }
    return names;
}

// Repeat it (--gtest_repeat) for as many kills as you like: each repetition kills at moments of its own.
TEST(KilledGame, EveryRelaunchLoadsAWholeSave) {
    constexpr int c_Kills = 20;
    const unsigned seed = std::random_device()();
    // The seed repeats the delays, but where in the program a kill lands still depends on the
    // speed of the machine.
    SCOPED_TRACE(fmt::format("seed {}", seed));
    std::mt19937 random(seed);
    const TemporaryFolder data;
    const std::string drive = fmt::format("{} --data-dir '{}'", BuiltProgram("moorfall-drive"), data.Path().string());
    const std::string script = SavingScript();

    for (int kill = 0; kill < c_Kills; ++kill) {
        {
            Process game(drive, script);
            // From 20 to 1519 ms, so that a kill can fall in the start-up as well as in play.
            std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 1500));
            game.Signal(SIGKILL);
            // The killed copy must be gone before the relaunch, which is refused while another
            // copy holds the folder.
            game.Wait();
        }
        Process relaunched(drive, "state\n");
        ASSERT_EQ(relaunched.Wait(), 0) << relaunched.Errors();
        const Json state = ParseJsonObject(relaunched.Output());
        EXPECT_EQ(state["errors"], 0) << relaunched.Errors();
        ASSERT_THAT(SetAside(data.Path()), testing::IsEmpty()) << "after kill " << kill;
        const Json saved = ParseJsonObject(Files::Read(data.Path() / "GameData.es3"));
        EXPECT_EQ(saved["level"].get<int>() + 1, state["level"].get<int>());
    }
}

}  // namespace
