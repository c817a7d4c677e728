/*
 * Pins down the order in which components get their steps, and what still holds when a step
 * creates, destroys or throws. Witness components append each step to a journal and may then run a
 * reaction inside it; a test drives the world frame by frame, empties the journal through Taken
 * and compares it with the expected order. Later tests turn to what can outlive a world or a
 * component: static events, world-local values, references and bound callbacks.
 */
#include <gmock/gmock.h>

#include <optional>
#include <stdexcept>

#include "support/CapturedLog.h"
#include "support/TestWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Journal = std::vector<std::string>;

/// Writes down every step that it gets, and lets a test act inside one.
class Witness : public Component {
public:
    explicit Witness(Journal& journal) : m_Journal(journal) {}

    std::function<void(const std::string& step)> m_Reaction;

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnFocusChanged(bool hasFocus) override { Note(hasFocus ? "focused" : "unfocused"); }
    void OnPauseChanged(bool isPaused) override { Note(isPaused ? "paused" : "resumed"); }

    // There is one reaction at a time: a second call replaces the first.
    void On(std::string wanted, Action action) {
        m_Reaction = [wanted, action](const std::string& step) {
            if (step == wanted) action();
        };
    }

private:
    // The entry comes before the reaction, so a step that throws or destroys its own object is
    // still on record.
    void Note(const std::string& step) {
        m_Journal.push_back(Object().Name() + " " + step);
        Invoke(m_Reaction, step);
    }

    Journal& m_Journal;
};

class Lifecycle : public testing::Test {
protected:
    Witness& Watch(const char* name, Ref<Transform> parent = {}) {
        return world.Create(name, parent).Add<Witness>(journal);
    }
    Journal Taken() { return std::exchange(journal, {}); }

    // Declared before the world and so destroyed after it, because the witnesses in the world hold
    // a reference to the journal.
    Journal journal;
    TestWorld world;
};

TEST_F(Lifecycle, ATreeIsCompleteBeforeItsStepsRunAndStartsInTheOrderOfCreation) {
    const Template inner("inner", [&](SceneObject& root) { root.Add<Witness>(journal); });
    SceneObject& outer = world.Instantiate(Template("outer", [&](SceneObject& root) {
        // The child gets its witness before the root does. The created steps still run from the
        // root down, while the start steps follow the order of adding: inner, then outer.
        root.AddChild(inner);
        root.Add<Witness>(journal);
        // Inactive before the tree is complete, this one gets not even a created step until it is
        // activated below.
        Watch("late", root).Object().SetActive(false);
        EXPECT_THAT(journal, IsEmpty());
    }));
    EXPECT_THAT(Taken(), ElementsAre("outer created", "inner created", "outer enabled", "inner enabled"));

    world.RunFrames();
    EXPECT_THAT(Taken(), ElementsAre("inner start", "outer start", "inner frame", "outer frame"));

    outer.Find("late")->SetActive(true);
    EXPECT_THAT(Taken(), ElementsAre("late created", "late enabled"));
}

TEST_F(Lifecycle, TheStartStepRunsOnceAndOnlyWhileActive) {
    SceneObject& parent = world.Create("parent");
    Witness& witness = Watch("a", parent);
    parent.SetActive(false);
    world.RunFrames();
    EXPECT_THAT(Taken(), ElementsAre("a created", "a enabled", "a disabled"));

    parent.SetActive(true);
    world.RunFrames();
    // Off and on again between two frames brings another enabled step, but no second start.
    witness.SetEnabled(false);
    witness.SetEnabled(true);
    world.RunFrames();
    EXPECT_THAT(Taken(), ElementsAre("a enabled", "a start", "a frame", "a disabled", "a enabled", "a frame"));
}

TEST_F(Lifecycle, WhatAFrameStepCreatesStartsInThatFrameAndStepsInTheNext) {
    Witness& maker = Watch("maker");
    maker.On("frame", [&] {
        Watch("made");
        maker.SetEnabled(false);
    });
    world.RunFrames();
    // The last entry would be "made frame" if the new component also stepped in the frame that
    // made it.
    EXPECT_EQ(Taken().back(), "made start");
    world.RunFrames();
    EXPECT_THAT(Taken(), ElementsAre("made frame"));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndThenNothingDangles) {
    const Ref<Witness> parent = Watch("parent");
    const Ref<Witness> child = Watch("child", parent->Object());
    world.RunFrames();
    Taken();
    parent->On("frame", [&] { parent->Object().Destroy(); });
    world.RunFrames();
    // The child still gets its frame step after the parent has asked for destruction. Then the
    // whole tree is disabled before any of it is destroyed.
    EXPECT_THAT(Taken(), ElementsAre("parent frame", "child frame", "parent disabled", "child disabled",
                                     "parent destroyed", "child destroyed"));
    EXPECT_EQ(world.ObjectCount(), 0);

    const Ref<Witness> heir = Watch("heir");  // Takes over a freed slot.
    // A reference to something destroyed turns false, differs from one to the slot's new owner and
    // throws when followed.
    EXPECT_FALSE(parent || child);
    EXPECT_NE(heir, child);
    EXPECT_THROW(child->IsEnabled(), std::logic_error);
}

TEST_F(Lifecycle, AnyStepMayDestroyAnAncestorAtOnce) {
    for (const char* step : {"start", "frame", "disabled", "destroyed"}) {
        const Ref<SceneObject> root = world.Create("root");
        Witness& witness = Watch("a", root);
        Watch("b", witness.Object());
        witness.On(step, [root] {
            if (root) root->DestroyNow();
        });
        const Ref<SceneObject> object = witness.Object();
        world.RunFrames();
        // The start and frame reactions have destroyed the object by now. The disabled and
        // destroyed ones are only triggered by this call, and take the root away in the middle of
        // its child's destruction.
        if (object) object->Destroy();
        world.RunFrames();
        EXPECT_EQ(world.ObjectCount(), 0) << step;
        EXPECT_EQ(std::ranges::count(Taken(), "b destroyed"), 1) << step;
    }
}

TEST_F(Lifecycle, AComponentThatRemovesItselfAtCreationIsNeverEnabled) {
    SceneObject& object = world.Instantiate(Template("a", [&](SceneObject& root) {
        Witness& witness = root.Add<Witness>(journal);
        // Set while the template is still building, ahead of the created step; once Instantiate
        // has returned it would be too late.
        witness.On("created", [&witness] { witness.DestroyComponent(); });
    }));
    world.RunFrames();
    EXPECT_THAT(Taken(), ElementsAre("a created", "a destroyed"));
    EXPECT_FALSE(object.Get<Witness>());
}

TEST_F(Lifecycle, AnExceptionEndsItsStepAloneAndAFailedTemplateLeavesNothing) {
    CapturedLog log;
    Watch("bad").On("frame", [] { throw std::runtime_error("sprang a leak"); });
    Watch("good");
    world.RunFrames(2);
    EXPECT_EQ(log.Take("sprang a leak"), 2);
    EXPECT_EQ(std::ranges::count(Taken(), "good frame"), 2);

    const Template broken("broken", [&](SceneObject& root) {
        Watch("half", root);
        throw std::runtime_error("no");
    });
    // The witness in the failed template reports neither creation nor destruction. The count of 3
    // below is bad, good and after.
    EXPECT_THROW(world.Instantiate(broken), std::runtime_error);
    Watch("after");
    EXPECT_THAT(Taken(), ElementsAre("after created", "after enabled"));
    EXPECT_EQ(world.ObjectCount(), 3);
}

TEST_F(Lifecycle, FocusNoticesFollowTheFirstStartStepsAlternateAndStopTime) {
    Watch("a");
    Taken();
    world.SetFocus(false);
    EXPECT_THAT(journal, IsEmpty());
    // Only the first of the five frames counts: the loss of focus is told after it, and time then
    // stands still at 0.01.
    world.RunFrames(5);
    world.SetFocus(false);
    EXPECT_THAT(Taken(), ElementsAre("a start", "a frame", "a unfocused", "a paused"));
    EXPECT_NEAR(world.Now(), 0.01, 1e-6);

    world.SetFocus(true);
    world.SetFocus(true);
    // A step of 60 seconds reaches the components as a frame of a third of a second.
    world.Step(60);
    EXPECT_THAT(Taken(), ElementsAre("a resumed", "a focused", "a frame"));
    EXPECT_FLOAT_EQ(world.FrameTime(), 1.f / 3);
}

TEST(Worlds, TheSecondStartsClean) {
    // Static, because these have to outlive the first world. The fixture is not used here: it
    // holds a world of its own, and a second one throws while the first exists.
    static StaticEvent<> event;
    static WorldLocal<int> count;
    static Ref<SceneObject> instance;
    {
        TestWorld first;
        event.Subscribe([] {});
        *count = 3;
        instance = first.Create("instance");
        EXPECT_THROW(TestWorld(), std::logic_error);
    }
    TestWorld second;
    second.Create("other");
    EXPECT_EQ(event.SubscriberCount(), 0);
    EXPECT_EQ(*count, 0);
    EXPECT_FALSE(instance);
}

TEST_F(Lifecycle, AnEventCallsACopyOfItsListAndSurvivesItsHandlers) {
    CapturedLog log;
    auto event = std::make_unique<Event<int>>();
    Witness& owner = Watch("owner");
    std::vector<int> calls;
    event->Subscribe(&owner, [&](int value) {
        calls.push_back(value);
        // Raise(1) goes through the list as it was: this handler, then the one that adds 10, which
        // gives 1 and 11 in spite of the exception. Raise(2) meets the changed list, gives 12 and
        // 102, and has to finish although its last handler destroyed the event.
        event->Unsubscribe(&owner);
        event->Subscribe([&](int later) {
            calls.push_back(100 + later);
            event.reset();
        });
        throw std::runtime_error("handler failed");
    });
    event->Subscribe([&](int value) { calls.push_back(10 + value); });
    event->Raise(1);
    event->Raise(2);
    EXPECT_THAT(calls, ElementsAre(1, 11, 12, 102));
    EXPECT_EQ(log.Take("handler failed"), 1);
}

TEST_F(Lifecycle, SubscriptionsAndCallbacksLapseWithTheirComponent) {
    Witness& owner = Watch("owner");
    int calls = 0;
    Event<> event;
    event.Subscribe(&owner, [&] { ++calls; });
    const Action callback = owner.Bind([&] { ++calls; });
    for (int round = 0; round < 2; ++round) {
        event.Raise();
        callback();
        // The first round counts twice and the second not at all; owner refers to nothing after
        // this.
        if (round == 0) owner.Object().DestroyNow();
    }
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(event.SubscriberCount(), 0);
}

}  // namespace
