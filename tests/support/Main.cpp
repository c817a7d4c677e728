/*
 * Runs the tests with a log sink that turns each logged error into a failure and prints other
 * messages.
 */
#include <gmock/gmock.h>

#include <iostream>

#include "engine/base/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Log::Redirect([](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) {
            ADD_FAILURE() << "Logged error: " << message;
        } else {
            std::cerr << message << '\n';
        }
    });
    return RUN_ALL_TESTS();
}
