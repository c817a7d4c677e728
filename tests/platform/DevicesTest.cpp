/*
 * Checks what the platform code gets from the machine: sound, controllers, the data folder and the
 * clock. Setting changes an environment variable for one scope, and a virtual SDL controller takes
 * the place of a real one.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/storage/TemporaryFolder.h"
#include "platform/audio/OpenALOutput.h"
#include "platform/system/Rumble.h"
#include "platform/system/System.h"

namespace {

/// Sets an environment variable for as long as it lives.
class Setting {
public:
    Setting(const char* name, const std::string& value) : m_Name(name) {
        // Copied, because setenv may invalidate what getenv returned. Without an earlier value the
        // destructor removes the variable rather than leaving it empty.
        if (const char* before = std::getenv(name)) m_Before = before;
        setenv(name, value.c_str(), 1);
        // Makes the C library read TZ again, which local time depends on.
        tzset();
    }
    ~Setting() {
        m_Before ? setenv(m_Name, m_Before->c_str(), 1) : unsetenv(m_Name);
        tzset();
    }

private:
    const char* m_Name;
    std::optional<std::string> m_Before;
};

TEST(OpenALOutput, WithoutADeviceSaysSoInOneLineAndNothingElse) {
    // In a process of its own, because OpenAL reads its settings only once.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Setting driver("ALSOFT_DRIVERS", "alsa");
    const Setting noCards("ALSA_CONFIG_PATH", "/dev/null");
    // Exit status 0 means that OpenDevice returned null.
    EXPECT_EXIT(std::exit(OpenALOutput::OpenDevice() != nullptr), testing::ExitedWithCode(0),
                testing::StrEq("There is no sound device: playing without sound\n"));
}

TEST(Rumble, PlaysAPatternOnAControllerPluggedInLater) {
    Rumble rumble;
    rumble.Play(HapticPreset::LightImpact);
    if (SDL_NumJoysticks() != 0) GTEST_SKIP() << "A real controller would get the rumble";

    int pulses = 0;
    SDL_VirtualJoystickDesc controller{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION, .userdata = &pulses};
    // Counts only calls with some strength, so one that stops the motors is not a pulse.
    controller.Rumble = [](void* count, Uint16 low, Uint16 high) {
        *static_cast<int*>(count) += low > 0 || high > 0;
        return 0;
    };
    const int index = SDL_JoystickAttachVirtualEx(&controller);
    rumble.Play(HapticPreset::Success);
    EXPECT_EQ(pulses, 1);
    rumble.Advance(0.5f);
    EXPECT_EQ(pulses, 2);

    SDL_JoystickDetachVirtual(index);
    rumble.Play(HapticPreset::HeavyImpact);
    EXPECT_EQ(pulses, 2);
}

TEST(System, TheDataFolderAndTheClockAreTheUsers) {
    const TemporaryFolder home;
    const Setting dataHome("XDG_DATA_HOME", home.Path());
    EXPECT_EQ(System::DataFolder("Moorfall"), home.Path() / "Kestrune/Moorfall/");

    // POSIX writes zones east of Greenwich with a minus, so this one is 5 * 60 + 30 = 330 minutes
    // ahead. Rounding absorbs the time between the two clock readings.
    const Setting zone("TZ", "<+0530>-5:30");
    const auto lead = System::LocalTime().time_since_epoch() - std::chrono::system_clock::now().time_since_epoch();
    EXPECT_EQ(std::chrono::round<std::chrono::minutes>(lead).count(), 330);
}

}  // namespace
