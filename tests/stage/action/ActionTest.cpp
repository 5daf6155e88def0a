/*
 * Runs actions on nodes of a running scene and checks where they end, when their callbacks fire
 * and what survives a change made from within a callback. The director moves time on, either in
 * ordinary frames or in one step of a given length. Callbacks write words into a shared list,
 * whose order and size are then compared.
 */
#include "stage/action/Animate.h"
#include "stage/action/Callback.h"
#include "stage/action/Eases.h"
#include "stage/action/Tweens.h"
#include "stage/scene/Sprite.h"
#include "tests/support/RunningScene.h"

using namespace stage;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Actions : public RunningScene {
protected:
    // The cast chooses the callback without arguments, as create() also accepts one that takes the
    // node.
    Action* call(const std::string& event) { return Callback::create(std::function<void()>(note(event))); }

    // Set after the base class is constructed, so there is already a scene to add to.
    Node* node = add();
};

TEST_F(Actions, EndExactlyOnTheirValuesAndOnTime) {
    // From 350 to 10 the short way is 20 degrees, so halfway the node stands at 0; the long way
    // would pass 180.
    node->setRotation(350);
    node->runAction(Spawn::create(MoveTo::create(0.3f, {0.1, 70}), ScaleTo::create(0.2f, 1.7f), FadeOut::create(0.3f),
                                  RotateTo::create(0.2f, 10), Blink::create(0.3f, 2)));
    director->advance(0.1f);
    EXPECT_NEAR(node->getRotation(), 0, 0.01);
    // The spawn lasts as long as its longest parts, 0.3 s. The end values are compared exactly, as
    // the last step must set them rather than come close.
    director->advance(0.2f);
    EXPECT_EQ(node->getPosition(), Vec2(0.1, 70));
    EXPECT_EQ(node->getScale(), 1.7f);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(Actions, AnEndlessRoundTripDoesNotDrift) {
    Action* out = Spawn::create(JumpBy::create(0.23f, {30, 0}, 5, 1), ScaleBy::create(0.23f, 1.05f),
                                EaseInOut::create(RotateBy::create(0.23f, 40), 2));
    node->runAction(RepeatForever::create(Sequence::create(out, out->reverse(), call("round"))));
    // A round takes 0.46 s, so 46 s make 100 rounds, enough for small errors of each reversal to
    // add up.
    director->advance(46);
    EXPECT_EQ(events.size(), 100u);
    EXPECT_LT(node->getPosition().length(), 0.01);
    EXPECT_NEAR(node->getScale(), 1, 0.001);
    EXPECT_NEAR(node->getRotation(), 0, 0.01);
}

TEST_F(Actions, ALongFrameSkipsNoStep) {
    node->runAction(Sequence::create(Repeat::create(Sequence::create(MoveBy::create(0.1f, {10, 0}), call("step")), 3),
                                     call("end"), Delay::create(1)));
    // One frame covers the three moves of 0.1 s and reaches into the delay, so the callbacks must
    // all fire, in order.
    director->step(0.9f);
    EXPECT_THAT(events, ElementsAre("step", "step", "step", "end"));
    EXPECT_EQ(node->getPositionX(), 30);
}

TEST_F(Actions, ACallbackEndingAnEasedSequenceFiresOnceAtTheEnd) {
    for (const bool elastic : {false, true}) {
        events.clear();
        // Reset for the second pass, which starts where the first one ended.
        node->setScale(0.2f);
        Action* sequence = Sequence::create(ScaleTo::create(0.5f, 1), call("done"));
        node->runAction(elastic ? EaseElasticOut::create(sequence) : EaseBounceOut::create(sequence));
        float largest = 0;
        // 29 frames of a sixtieth are 0.483 s, just short of the end.
        for (int frame = 1; frame < 30; ++frame) {
            director->step();
            largest = std::max(largest, node->getScale());
        }
        EXPECT_THAT(events, IsEmpty());
        // The elastic ease overshoots 1 on its way and the bounce does not, yet neither may fire
        // the callback early.
        EXPECT_EQ(largest > 1, elastic);
        director->advance(1);
        EXPECT_THAT(events, ElementsAre("done"));
        EXPECT_EQ(node->getScale(), 1);
    }
}

TEST_F(Actions, ACallbackMayDestroyItsScreen) {
    Node* child = add(Node::create(), node);
    Action* close = Callback::create([this](Node* self) {
        node->removeFromParent();
        // Runs after the parent was removed, so both nodes must still be alive while the callback
        // is at work.
        events.push_back(self->getParent() == node && !node->isRunning() ? "held" : "lost");
    });
    child->runAction(RepeatForever::create(Sequence::create(Delay::create(0.1f), close, call("late"))));
    // Due in the same frame as the removal, but the clean-up must stop it, just like the rest of
    // the first sequence.
    child->runAction(Sequence::create(Delay::create(0.1f), call("other")));
    director->advance(1);
    EXPECT_THAT(events, ElementsAre("held"));
}

TEST_F(Actions, OneActionMayServeTwoNodesAndRestartItself) {
    Action* move = MoveBy::create(0.1f, {10, 0});
    Node* other = add();
    node->runAction(move);
    // The same action runs on both nodes, so the progress of one must not disturb the other.
    other->runAction(move);
    // Declared before it is assigned, because the callback refers to it. The reference also keeps
    // the sequence alive while it stops and restarts itself.
    RefPtr<Action> loop;
    loop = Sequence::create(Delay::create(0.1f), call("again"), Callback::create([&] {
                                scene->stopAllActions();
                                scene->runAction(loop);
                            }));
    scene->runAction(loop);
    director->advance(0.3f);
    EXPECT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(other->getPositionX(), 10);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(Actions, AnAnimationOfCountlessLoopsKeepsItsPace) {
    RefVector<SpriteFrame> frames;
    for (const char* name : {"1", "2"}) {
        frames.push_back(SpriteFrame::createWithTexture(Texture::create(Image(1, 1), name), {0, 0, 1, 1}));
    }
    Sprite* sprite = add<Sprite>();
    sprite->runAction(Animate::create(frames, 0.3f, 0xFFFFFFFF));
    // The times add up to 0.1, 0.4, 0.7 and 601 s. At 0.3 s a picture, 601 s is picture number
    // 2003 counted from 0, an odd one and so "2".
    for (const float dt : {0.1f, 0.3f, 0.3f, 600.3f}) {
        director->step(dt);
        events.push_back(sprite->getShownPicture());
    }
    EXPECT_THAT(events, ElementsAre("1", "2", "1", "2"));
}

}  // namespace
