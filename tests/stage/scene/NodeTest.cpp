/*
 * Checks the scene tree: drawing order, transforms, tint, and moving nodes about. Most tests
 * attach nodes to the running scene of the fixture and compare plain values, without drawing.
 * Parts differ from children throughout: they are drawn with their owner, take its tint unasked
 * and stay when the children are removed.
 */
#include "stage/scene/Node.h"

#include "stage/scene/ProgressTimer.h"
#include "tests/support/RunningScene.h"

using namespace stage;
using testing::ElementsAre;

namespace {

using Nodes = RunningScene;

TEST_F(Nodes, DrawInZOrderThenAsAddedWithPartsInside) {
    const auto named = [](const char* name) {
        Node* node = Node::create();
        node->setName(name);
        return node;
    };
    scene->setName("self");
    scene->addChild(named("top"), 5, 7);
    scene->addChild(named("first"), 0, 7);
    scene->addChild(named("second"));
    scene->addChild(named("behind"), -1);
    scene->addPart(named("part"), 9);
    for (const Node* node : scene->listInDrawOrder()) events.push_back(node->getName());
    EXPECT_THAT(events, ElementsAre("behind", "self", "part", "first", "second", "top"));
    // Two children carry tag 7. The lookup follows drawing order, so it finds "first" at z 0
    // although "top" was added earlier.
    EXPECT_EQ(scene->getChildByTag(7)->getName(), "first");

    scene->getChildByName("first")->setLocalZOrder(5);
    EXPECT_EQ(scene->getChildren().back()->getName(), "first");
    scene->removeAllChildren();
    EXPECT_EQ(scene->getParts().size(), 1u);
}

TEST_F(Nodes, TurnClockwiseAndScaleAboutTheirAnchor) {
    Node* node = add();
    node->setContentSize({100, 40});
    node->setAnchorPoint(kAnchorMiddle);
    node->setPosition(200, 300);
    node->setScale(2);
    // Scaled, the node is 200 by 80 around its anchor at (200, 300), so its corner is at (100,
    // 260).
    EXPECT_EQ(node->getBoundingBox(), Rect(100, 260, 200, 80));

    node->setRotation(450);
    EXPECT_EQ(node->getRotation(), 450);
    // 450 degrees turn like 90 but are kept as given. The point lies 50 right of the anchor, 100
    // when scaled; clockwise that points straight down, to (200, 200).
    EXPECT_LT(node->convertToWorldSpace({100, 20}).distance({200, 200}), 0.01);
    EXPECT_LT(node->convertToNodeSpace({200, 200}).distance({100, 20}), 0.01);
    node->setScale(0);
    // A scale of zero cannot be inverted, so the answer must be no, not a division by zero.
    EXPECT_FALSE(node->containsWorldPoint({200, 300}));
}

TEST_F(Nodes, ALayerIgnoresItsAnchorForPositionOnly) {
    Layer* layer = add<Layer>();
    EXPECT_EQ(layer->getBoundingBox(), Rect(0, 0, 720, 1280));
    layer->setScale(0.5f);
    // Scaling still works about the middle: half of 720 by 1280 leaves margins of 180 and 320.
    EXPECT_EQ(layer->getBoundingBox(), Rect(180, 320, 360, 640));
}

TEST_F(Nodes, TintReachesPartsAlwaysAndChildrenOnRequest) {
    Node* child = add();
    Node* part = Node::create();
    scene->addPart(part);
    scene->setOpacity(100);
    scene->setColor(color::kRed);
    EXPECT_EQ(part->getDisplayedColor(), color::kRed);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    scene->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);
    // Opacity and colour are passed on by separate switches, so the child stays white.
    EXPECT_EQ(child->getDisplayedColor(), color::kWhite);
}

TEST_F(Nodes, TolerateMisuseOfTheTree) {
    Node* parent = add();
    Node* child = add(Node::create(), parent);
    // Would make a cycle, so the tree ignores it, as it does a null child.
    child->addChild(parent);
    child->addChild(nullptr);
    EXPECT_EQ(child->getChildrenCount(), 0);

    scene->addChild(child);
    EXPECT_EQ(parent->getChildrenCount(), 0);
    EXPECT_TRUE(child->isRunning());
    child->removeFromParent();
    child->removeFromParent();
    EXPECT_FALSE(child->isRunning());
}

TEST_F(Nodes, ANewPictureResetsTheSizeAndProgressClamps) {
    Sprite* sprite = Sprite::createWithTexture(Texture::create(Image(8, 4), "a.png"), {0, 0, 20, 4});
    EXPECT_EQ(sprite->getContentSize(), Size(20, 4));
    sprite->setTexture(Texture::create(Image(3, 5), "b.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(3, 5));

    ProgressTimer* bar = ProgressTimer::create(sprite);
    EXPECT_EQ(bar->getShownPicture(), "b.png");
    // NaN needs its own case, since each ordering comparison with it is false and a plain clamp
    // may let it through.
    for (const auto& [given, kept] : {std::pair{-5.0f, 0.0f}, {130.0f, 100.0f}, {NAN, 0.0f}}) {
        bar->setPercentage(given);
        EXPECT_EQ(bar->getPercentage(), kept);
    }
}

}  // namespace
