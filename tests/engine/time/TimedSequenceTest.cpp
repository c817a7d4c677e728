/*
 * Covers coroutines that a component starts and the world resumes: when they wake, and what ends
 * them. Host's sequences append a letter at each stage, so a string shows how far they got. Around
 * puts brackets about another sequence, and a missing closing one means that the inner sequence
 * never returned to it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/time/SequenceRunner.h"
#include "support/CapturedLog.h"
#include "support/TestWorld.h"

namespace {

class Host : public Component {
public:
    std::string m_Trace;
    bool m_IsOpen = false;

    TimedSequence Waits() {
        m_Trace += 'a';
        co_await Seconds(0);
        m_Trace += 'b';
        co_await Seconds(0.3f);
        m_Trace += 'c';
        auto isOpen = Until([this] { return m_IsOpen; });
        co_await isOpen;
        m_Trace += 'd';
    }

    // Taken by value, so the inner sequence lives in this coroutine's frame for as long as it is
    // awaited.
    TimedSequence Around(TimedSequence inner) {
        m_Trace += '(';
        co_await inner;
        m_Trace += ')';
    }

    TimedSequence AtOnce() { co_return; }

    // The trace belongs to the caller, since some actions destroy the host together with its own
    // trace.
    TimedSequence Midway(Action action, std::string& trace) {
        co_await NextFrame();
        action();
        trace += 'x';
        co_await NextFrame();
        trace += 'y';
    }
};

class TimedSequences : public testing::Test {
protected:
    TestWorld world;
    Ref<Host> host = world.Make<Host>();
};

TEST_F(TimedSequences, RunAtOnceToTheFirstWaitAndResumeOnTime) {
    const SequenceHandle handle = host->StartSequence(host->Around(host->Waits()));
    // The bracket comes before the letter: calling Waits only makes the sequence, and its body
    // begins when it is awaited.
    EXPECT_EQ(host->m_Trace, "(a");
    // The first frame ends the wait of 0 seconds. The 0.3 seconds begin there and take 30 more
    // frames of 0.01, so the c comes in frame 31.
    world.RunFrames(30);
    EXPECT_EQ(host->m_Trace, "(ab");
    world.RunFrames(1);
    EXPECT_EQ(host->m_Trace, "(abc");
    world.RunFrames(5);
    EXPECT_TRUE(handle.IsRunning());
    host->m_IsOpen = true;
    world.RunFrames(1);
    EXPECT_EQ(host->m_Trace, "(abcd)");
    EXPECT_FALSE(handle.IsRunning());
    handle.Stop();

    host->StartSequence(host->Around(host->AtOnce()));
    EXPECT_EQ(host->m_Trace, "(abcd)()");
}

TEST_F(TimedSequences, AWaitOfNothingBegunEarlyInAFrameEndsInTheNext) {
    struct Starter : Host {
        void OnStart() override { StartSequence(Waits()); }
    };
    const Starter& starter = world.Make<Starter>();
    world.RunFrames();
    EXPECT_EQ(starter.m_Trace, "a");
    world.RunFrames();
    EXPECT_EQ(starter.m_Trace, "ab");
}

TEST_F(TimedSequences, OutliveDisablingButNotDeactivation) {
    host->StartSequence(host->Waits());
    host->SetEnabled(false);
    world.RunFrames();
    host->Object().SetActive(false);
    // Refused outright: the body doesn't even run to its first wait, which would add a second a.
    EXPECT_FALSE(host->StartSequence(host->Waits()).IsRunning());
    host->Object().SetActive(true);
    // Long enough for the wait of 0.3 seconds, but activation doesn't bring the ended sequence
    // back, so no c follows.
    world.Run(1);
    EXPECT_EQ(host->m_Trace, "ab");
}

TEST_F(TimedSequences, MayEndThemselvesOrTheirHostMidStep) {
    SequenceHandle handle;
    const Action endings[] = {
        [&] { handle.Stop(); },
        [&] { host->StopAllSequences(); },
        [&] { host->Object().SetActive(false); },
        [&] { host->Object().Destroy(); },
        [&] { host->Object().DestroyNow(); },
        [&] { host->DestroyComponent(); },
    };
    for (const Action& ending : endings) {
        host = world.Make<Host>();
        std::string trace;
        handle = host->StartSequence(host->Around(host->Midway(ending, trace)));
        world.RunFrames(3);
        // The step in progress runs on after the ending up to its next wait, so x is written and y
        // is not.
        EXPECT_EQ(trace, "x") << &ending - endings;
        EXPECT_EQ(world.GetSequences().Count(), 0);
    }
}

TEST_F(TimedSequences, AnExceptionEndsTheSequenceAndThoseThatAwaitItButNoOther) {
    CapturedLog log;
    std::string trace;
    const Action fail = [] { throw std::runtime_error("ran aground"); };
    host->StartSequence(host->Around(host->Midway(fail, trace)));
    host->CallAfter(0.02f, [&] { trace += '!'; });
    world.RunFrames(3);
    // Midway throws ahead of its x and Around never closes its bracket, while the separate
    // callback still runs.
    EXPECT_EQ(host->m_Trace + trace, "(!");
    EXPECT_EQ(log.Take("ran aground"), 1);
}

}  // namespace
