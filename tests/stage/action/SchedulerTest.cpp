/*
 * Checks when updates, timers and actions of a node run: while it is in the running scene, not
 * while it is outside, and no more after a clean-up. It also covers timers that are replaced or
 * limited, and callbacks that change timers during a frame.
 */
#include "stage/action/Tweens.h"
#include "tests/support/RunningScene.h"

using namespace stage;
using testing::ElementsAre;

namespace {

struct Ticker : Node {
    void update(float) override { ++updates; }
    int updates = 0;
};

using Scheduling = RunningScene;

TEST_F(Scheduling, WorkWaitsForTheSceneAndEndsWithCleanUp) {
    // The reference keeps the parent alive while it is out of the scene.
    const auto parent = makeRef<Node>();
    Ticker* ticker = add(create<Ticker>(), parent);
    ticker->scheduleUpdate();
    // Asking twice must still give one update a frame.
    ticker->scheduleUpdate();
    ticker->schedule("timer", 0, note("timer"));
    ticker->runAction(MoveBy::create(1, {60, 0}));
    // One number checks all three kinds of work, as 60 units in a second are one unit a frame.
    const auto expectFramesAfterStep = [&](int frames) {
        director->step();
        EXPECT_EQ(ticker->updates, frames);
        EXPECT_EQ(std::ssize(events), frames);
        EXPECT_NEAR(ticker->getPositionX(), frames, 0.01);
    };

    expectFramesAfterStep(0);
    add(parent.get());
    expectFramesAfterStep(1);
    // Without clean-up the work only pauses and goes on when the node returns; the plain removal
    // further down ends it for good.
    parent->removeFromParent(false);
    expectFramesAfterStep(1);
    add(parent.get());
    expectFramesAfterStep(2);
    parent->removeFromParent();
    add(parent.get());
    expectFramesAfterStep(2);
}

TEST_F(Scheduling, ATimerKeepsItsPaceAndItsCount) {
    scene->unschedule("nothing");
    scene->schedule("tick", 0.07f, note("old"));
    director->step();
    // Replaces the callback but keeps the time already run: the frame before and the advance make
    // 7 s, or 100 ticks of 0.07 s.
    scene->schedule("tick", 0.07f, note("tick"), 101);
    director->advance(7 - Director::kFrameTime);
    EXPECT_THAT(events, testing::AllOf(testing::SizeIs(100), testing::Each("tick")));
    // About 14 more ticks would fit into this second, but the count of 101 allows one.
    director->advance(1);
    EXPECT_EQ(events.size(), 101u);
    EXPECT_FALSE(scene->isScheduled("tick"));
}

TEST_F(Scheduling, ACallbackMayChangeAnyTimer) {
    Node* doomed = add();
    scene->scheduleOnce("once", 0, [&](float) {
        doomed->removeFromParent();
        // Reuses the name of the timer that is just firing; the new one must neither run in this
        // frame nor be removed with the old.
        scene->scheduleOnce("once", 0, note("anew"));
        events.push_back("first");
    });
    doomed->schedule("never", 0, note("never"));
    director->step();
    EXPECT_THAT(events, ElementsAre("first"));
    director->advance(1);
    EXPECT_THAT(events, ElementsAre("first", "anew"));
}

}  // namespace
