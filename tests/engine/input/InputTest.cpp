/*
 * Checks how posted touches are dealt out to frames. Events are posted all at once and then read
 * frame by frame as a string, which shows that a finger has one phase per frame and that later
 * events wait their turn.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace {

using enum TouchPhase;

/// The touches of the next frames, as finger and phase: "0B1B|0S1E|".
std::string Frames(Input& input, int count) {
    std::string seen;
    for (int i = 0; i < count; ++i) {
        input.BeginFrame();
        for (const Touch& touch : input.Touches()) {
            // The letters follow the order of the enum's values, so reordering the enum would
            // mislabel them.
            seen += std::to_string(touch.finger) + "BMSEC"[static_cast<int>(touch.phase)];
        }
        seen += '|';
    }
    return seen;
}

TEST(Touches, TapsQuickerThanAFrameAreAllSeen) {
    Input input;
    input.SetMultiTouch(false);
    // Finger 1 counts even without multi-touch, because finger 0 has been lifted by the time its
    // turn comes.
    for (const int finger : {0, 0, 1}) {
        input.PostTouch({finger, Began});
        input.PostTouch({finger, Ended});
    }
    EXPECT_EQ(Frames(input, 7), "0B|0E|0B|0E|1B|1E||");
}

TEST(Touches, ASecondFingerCountsOnlyWithMultiTouchAndCancellingLiftsAll) {
    for (const bool isMultiTouch : {true, false}) {
        Input input;
        input.SetMultiTouch(isMultiTouch);
        input.PostTouch({0, Began});
        input.PostTouch({1, Began});
        input.PostTouch({1, Moved});
        // Finger 1 began and moved before the first frame, so the move shows in the second, where
        // finger 0 merely stays.
        EXPECT_EQ(Frames(input, 2), isMultiTouch ? "0B1B|0S1M|" : "0B|0S|");
        input.CancelTouches();
        EXPECT_EQ(Frames(input, 2), isMultiTouch ? "0C1C||" : "0C||");
    }
}

}  // namespace
