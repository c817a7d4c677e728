#pragma once

#include <string>

/// An entry of a test's level table, with the text of its file.
struct TestLevel {
    std::string json;
    int reward = 30;
    bool isHard = false;
    bool isBoss = false;
    bool isTutorial = false;
};

namespace TestLevels {

/// Won by tapping "a".
TestLevel OneBoat();
/// "a" and "b" carry each other's passengers, and one slot is open: either of them blocks the quay. With a second slot,
/// tapping both wins.
TestLevel Jam(int lockedSlots = 2);
/// "a" is held for good by a rock, so only the helicopter wins it.
TestLevel Trapped();
/// Won by tapping "a", "b", "c", "d". The way of "a" leads over the key to the barrier before "b"; "c" and then "d"
/// come out of a dispenser, and the passengers of "a" are aboard "d".
TestLevel Elements();
/// Two steps, each with a delay of 1 s: "First" points at "a" and "Second" at "b". Then "c" is left.
TestLevel Tutorial();
/// Won by tapping "a", which its first step points at; its second step, "Late", would show 8 s after that tap.
TestLevel TutorialBeyondTheWin();

TestLevel AsBoss(TestLevel level);

}  // namespace TestLevels
