/*
 * Checks how the director changes scenes, cleans them up and runs tasks posted from other threads,
 * and how the pacer turns elapsed time into frames. A scene change is requested first and carried
 * out by the next step.
 */
#include <thread>

#include "stage/app/FramePacer.h"
#include "stage/app/MainThread.h"
#include "tests/support/RunningScene.h"

using namespace stage;
using testing::ElementsAre;

namespace {

using Scenes = RunningScene;

TEST_F(Scenes, ChangeAtTheNextFrameAndOnlyTheRunningOneUpdates) {
    scene->schedule("tick", 0, note("game"));
    Scene* battle = Scene::create();
    battle->schedule("tick", 0, note("battle"));
    // Puts the game on the stack a second time, so that replacing the top with the battle leaves a
    // game to return to.
    director->pushScene(scene);
    director->replaceScene(battle);
    EXPECT_EQ(director->getRunningScene(), scene);
    director->step();
    director->popScene();
    director->step();
    EXPECT_THAT(events, ElementsAre("battle", "game"));

    EXPECT_FALSE(director->hasEnded());
    // Removes the last scene, which ends the director without another step.
    director->popScene();
    EXPECT_TRUE(director->hasEnded());
}

TEST_F(Scenes, AReplacedSceneIsCleanedUp) {
    const RefPtr<Scene> old = scene;
    old->schedule("tick", 0, note("tick"));
    director->replaceScene(Scene::create());
    director->step();
    EXPECT_FALSE(old->isScheduled("tick"));
    // The reference held here is the last one, so the director has let go of the scene.
    EXPECT_EQ(old->getReferenceCount(), 1u);
}

TEST_F(Scenes, PostedTasksWaitForAFrameOfTheRunningLoop) {
    // Joined at once, so the task is surely waiting before the first step.
    std::thread([this] { MainThread::post(note("posted")); }).join();
    director->stopAnimation();
    director->step();
    EXPECT_TRUE(events.empty());
    director->startAnimation();
    director->step();
    EXPECT_THAT(events, ElementsAre("posted"));
}

TEST(FramePacer, GivesSixtyFramesASecondAtAnyRateAndOneAfterAStall) {
    for (const int rate : {25, 60, 144}) {
        FramePacer pacer;
        int frames = 0;
        // Ten seconds at each rate; at 25 calls a second some calls must give more than one frame,
        // at 144 many give none.
        for (int i = 0; i < rate * 10; ++i) frames += pacer.advance(1.0 / rate).count;
        EXPECT_NEAR(frames, 600, 1);
    }
    // A stall of 2 s gives one long frame instead of 120 short ones.
    const auto [count, dt] = FramePacer().advance(2);
    EXPECT_EQ(count, 1);
    EXPECT_NEAR(dt, 2, Director::kFrameTime);
}

}  // namespace
