/*
 * Checks how a draw layer lays out its two nodes on a window of another shape, and how its
 * animations run frame by frame. The animation tests set up a layer, start it and step it by hand,
 * collecting the position or scale after each frame. The collected values are then compared with
 * the whole expected path or with its key points.
 */
#include "framework/scene/RZDrawLayer.h"
#include "stage/widget/Widget.h"
#include "tests/framework/FrameworkFixture.h"

using namespace stage;

namespace {

class DrawLayer : public FrameworkFixture {
protected:
    static RZDrawLayer* createMoving(RZDrawLayer::DrawLayerAniType type, Vec2 start, Vec2 destination) {
        auto* layer = create<RZDrawLayer>();
        layer->setLayerAniType(type);
        layer->setLayerAniStartPos(start);
        layer->setLayerAniDestPos(destination);
        layer->setLayerMoveAniValid(true);
        return layer;
    }

    // What the getter gives after each frame of the layer's animation.
    template <class Getter>
    static auto play(RZDrawLayer* layer, Getter getter) {
        // The element type is the getter's own return type, so a getter must return by value: a
        // vector cannot hold references.
        std::vector<decltype((layer->*getter)())> values;
        // The frame number, from 0, is passed to each update. The limit of 1000 makes an animation
        // that never ends fail a comparison instead of hanging the test.
        for (layer->startLayerAni(false); layer->isLayerAniStart() && values.size() < 1000;) {
            layer->updateLayerAni(static_cast<float>(values.size()));
            values.push_back((layer->*getter)());
        }
        return values;
    }
};

}  // namespace

TEST_F(DrawLayer, StretchesTheBackgroundAndCentresTheContentWhereTapsLand) {
    ASSERT_TRUE(director->open({DisplayMode::None, {1080, 1440}, ""}));
    auto* layer = show(create<RZDrawLayer>());
    // The background stretches each axis by itself, 720 to 1080 (1.5) and 1280 to 1440 (1.125).
    // The content keeps its shape at 1.125, so it is 810 wide with (1080 - 810) / 2 = 135 left on
    // either side. A touch at x 247.5 is thus (247.5 - 135) / 1.125 = 100 in the content.
    EXPECT_EQ(layer->getBgNode()->getWorldBoundingBox(), Rect(0, 0, 1080, 1440));
    EXPECT_EQ(layer->getContentNode()->getWorldBoundingBox(), Rect(135, 0, 810, 1440));
    EXPECT_EQ(layer->touchPToBgP({150, 225}), Vec2(100, 200));
    EXPECT_EQ(layer->touchPToContentP({247.5, 225}), Vec2(100, 200));

    int taps = 0;
    Widget* button = Widget::create();
    button->setContentSize({40, 40});
    button->setPosition(100, 200);
    button->setTouchEnabled(true);
    button->onTap([&] { ++taps; });
    layer->addContentNode(button);
    // This point is (100, 200) in the background, but x is only about 13 in the content, left of
    // the button.
    tap({150, 225});
    EXPECT_EQ(taps, 0);
    tap({247.5, 225});
    EXPECT_EQ(taps, 1);
}

TEST_F(DrawLayer, TakesABackgroundWithoutInit) {
    const auto layer = makeRef<RZDrawLayer>();
    layer->addBgNode(Node::create());
    EXPECT_EQ(layer->getBgNode()->getChildrenCount(), 1);
}

TEST_F(DrawLayer, AMoveOvershootsSwingsBackAndSettles) {
    // Distances left from a start at 720. Steps grow by 10 a frame, so eleven frames cover 660 and
    // the twelfth, of 120, passes the destination by 60. The way back takes 12 a frame to 0,
    // swings on to 30, and settles by 2 a frame.
    const std::vector<int> distances = {710, 690, 660, 620, 570, 510, 440, 360, 270, 170, 60, -60,
                                        -48, -36, -24, -12, 0,   11,  22,  30,  28,  26,  24, 22,
                                        20,  18,  16,  14,  12,  10,  8,   6,   4,   2,   0};
    // Each vector points to the side that the layer comes from, so one list of distances serves
    // all four directions.
    const std::map<RZDrawLayer::DrawLayerAniType, Vec2> comesFrom = {{RZDrawLayer::kAniMoveLeft, {1, 0}},
                                                                     {RZDrawLayer::kAniMoveRight, {-1, 0}},
                                                                     {RZDrawLayer::kAniMoveDown, {0, 1}},
                                                                     {RZDrawLayer::kAniMoveUp, {0, -1}}};
    for (const auto& [type, side] : comesFrom) {
        std::vector<Vec2> expected;
        for (const int distance : distances) expected.push_back(side * static_cast<float>(distance));
        RZDrawLayer* layer = createMoving(type, side * 720, {});
        EXPECT_EQ(play(layer, &Node::getPosition), expected) << type;
        // The type is cleared at the end, so it has to be set again before another run.
        EXPECT_EQ(layer->getLayerAniType(), RZDrawLayer::kAniNone);
    }
}

TEST_F(DrawLayer, AMoveRestsAtTheDestinationFromAnyStart) {
    for (const auto type : {RZDrawLayer::kAniMoveLeft, RZDrawLayer::kAniMoveRight}) {
        // The range runs 160 to either side of the destination, so it takes in starts on the far
        // side for the direction and the destination itself. Even there at least one frame must be
        // played, as back() needs a value.
        for (int start = 200; start <= 520; start += 5) {
            RZDrawLayer* layer = createMoving(type, {start, 640}, {360, 640});
            EXPECT_EQ(play(layer, &Node::getPosition).back(), Vec2(360, 640)) << start;
            EXPECT_FALSE(layer->isLayerAniStart()) << start;
        }
    }
}

TEST_F(DrawLayer, GrowsWithAnOvershootAndShrinksToNothing) {
    auto* layer = create<RZDrawLayer>();
    // The floats are compared exactly, so a scale summed up from .1f would miss: ten additions
    // give slightly more than 1.
    EXPECT_EQ(play(layer, &Node::getScale), (std::vector{.1f, .2f, .3f, .4f, .5f, .6f, .7f, .8f, .9f, 1.f, 1.1f, 1.2f,
                                                         1.3f, 1.3f, 1.2f, 1.1f, 1.f, 1.f}));
    layer->setLayerAniType(RZDrawLayer::kAniScaleSmall);
    EXPECT_EQ(play(layer, &Node::getScale), (std::vector{.9f, .8f, .7f, .6f, .5f, .4f, .3f, .2f, .1f, 0.f}));

    // The move takes a fifth of the way each frame, (50, -100) here, and arrives on the fifth,
    // while the scale still has frames to go.
    const auto path = play(createMoving(RZDrawLayer::kAniScaleBig, {110, 1140}, {360, 640}), &Node::getPosition);
    EXPECT_EQ(path[0], Vec2(160, 1040));
    EXPECT_EQ(path[4], Vec2(360, 640));
    EXPECT_EQ(path.back(), Vec2(360, 640));
}
