/*
 * Checks two ways of keeping one instance of a type: Manager turns a later one away until the
 * first is gone, whereas SingletonBehaviour lets the latest take over.
 */
#include "core/Manager.h"

#include <gmock/gmock.h>

#include "core/SingletonBehaviour.h"
#include "support/TestWorld.h"

namespace {

struct Referee : Kestrune::Core::Manager<Referee> {
    int* steps = nullptr;

    void OnCreated() override {
        // The base call decides about rejection, so it has to come before the question.
        Manager::OnCreated();
        if (!IsRejected()) ++*steps;
    }
    void OnEnabled() override { ++*steps; }
    void OnStart() override { ++*steps; }
};
struct Linesman : Referee {};

TEST(Manager, ALaterOneOfTheSameKindTakesNoStepAndRemovesItself) {
    TestWorld world;
    int steps = 0;
    const auto count = [&](Referee& referee) { referee.steps = &steps; };
    const Ref<Referee> first = world.Make<Referee>(count);
    const Ref<Referee> second = world.Make<Linesman>(count);
    const Ref<SceneObject> secondObject = second->Object();
    world.RunFrames();
    // The first takes its three steps of created, enabled and started; the rejected one adds none,
    // and only its component is removed, not its object.
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(first && !second && secondObject);

    first->Object().DestroyNow();
    const Ref<Referee> successor = world.Make<Linesman>(count);
    world.RunFrames();
    EXPECT_TRUE(successor);
}

struct Lighthouse : SingletonBehaviour<Lighthouse> {};

TEST(SingletonBehaviour, TheLastOneCreatedIsTheInstanceEvenWhenAnEarlierOneGoes) {
    TestWorld world;
    Lighthouse& first = world.Make<Lighthouse>();
    Lighthouse& second = world.Make<Lighthouse>();
    first.Object().DestroyNow();
    EXPECT_EQ(Lighthouse::Instance().Get(), &second);
}

}  // namespace
