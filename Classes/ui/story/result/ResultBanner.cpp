/*
 * Assembles a title picture with a turning glow behind it and a row of lit or dark stars.
 * createTitle sizes the banner to the title, and addStars places the stars by that size before it
 * enlarges the banner. The interval decides whether stars are added at once or by delayed actions
 * that run on the banner.
 */
#include "ui/story/result/ResultBanner.h"

#include "stage/action/Callback.h"
#include "stage/action/Composites.h"
#include "stage/action/Tweens.h"
#include "stage/scene/Sprite.h"
#include "ui/common/effect/Loops.h"
#include "ui/common/layout/Builders.h"
#include "ui/story/result/PVEStarAni.h"

using namespace stage;

namespace {

constexpr float kSecondsBetweenStars = 0.4f;

struct Star {
    const char* lit;
    const char* dark;
    float side;
};

// In the order in which they are won.
constexpr std::array<Star, 3> kStars = {{
    {"UIPVERes/shenglixingxing1.png", "UIPVERes/shenglixingxing1_D.png", 0},
    {"UIPVERes/shenglixingxing2.png", "UIPVERes/shenglixingxing2_D.png", -1},
    {"UIPVERes/shenglixingxing3.png", "UIPVERes/shenglixingxing3_D.png", 1},
}};

Node* createTitle(const std::string& title, const std::string& glow) {
    Node* banner = Node::create();
    banner->setAnchorPoint(kAnchorMiddle);
    banner->setContentSize(kit::addPicture(banner, title, {0, 0, kAnchorBottomLeft})->getContentSize());
    kit::runLoop(kit::addPicture(banner, glow, kit::Place().z(-1)), RotateBy::create(0.6f, 30));
    return banner;
}

// The side stars hang below the title, and the banner grows by as much.
void addStars(Node* banner, uint32_t lit, float interval) {
    const Size title = banner->getContentSize();
    Size size;
    for (size_t i = 0; i < kStars.size(); ++i) {
        const Star& star = kStars[i];
        // The delayed callback copies this RefPtr, so the node stays alive until the banner takes
        // it as a child.
        const RefPtr<Node> node =
            i < lit ? static_cast<Node*>(PVEStarAni::create(star.lit)) : kit::makePicture(star.dark);
        size = node->getContentSize();
        // Side stars stand one star width from the middle and 20 lower: with a title 400 wide and
        // stars 100 wide, x is 200, 100 and 300.
        node->setPosition(title.width / 2 + star.side * size.width, size.height / 2 - (i == 0 ? 0 : 20));
        // With 0.4 s between them the stars come at 0, 0.4 and 0.8 s, dark ones included; an
        // interval of 0 adds all three at once.
        const float delay = interval * static_cast<float>(i);
        if (delay == 0) {
            banner->addChild(node);
        } else {
            banner->runAction(
                Sequence::create(Delay::create(delay), Callback::create([=] { banner->addChild(node); })));
        }
    }
    banner->setContentSize({title.width, title.height + size.height / 2 + 20});
}

}  // namespace

Node* ResultBanner::createVictory(uint32_t stars) {
    Node* banner = createTitle("UIPVERes/shenglitoubiao.png", "UIPVERes/shanguang.png");
    // A count of 0 or above 3 leaves the title without a star row, not even a dark one.
    if (stars >= 1 && stars <= kStars.size()) addStars(banner, stars, kSecondsBetweenStars);
    return banner;
}

Node* ResultBanner::createDefeat() {
    Node* banner = createTitle("UIPVERes/shibaibiaozhi.png", "UIPVERes/shibaifaguang.png");
    addStars(banner, 0, 0);
    return banner;
}
