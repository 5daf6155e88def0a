/*
 * Builds battle cards and layers directly and checks their geometry, the HP bar's figures and the
 * scene's place after shakes. Most pictures are blank sprites of a chosen size, so the expected
 * numbers can be worked out by hand.
 */
#include "battle/view/BattleCard.h"
#include "battle/view/BattleLayer.h"
#include "stage/scene/ProgressTimer.h"
#include "tests/battle/SampleBattle.h"

using namespace stage;

namespace {

using BattleView = SampleBattle;

Sprite* blank(float width, float height) {
    Sprite* sprite = Sprite::create();
    sprite->setContentSize({width, height});
    return sprite;
}

TEST_F(BattleView, AWideCardIsFittedAndLeavesItsShadowBehindInTheAir) {
    BattleCard* card = BattleCard::create(blank(256, 300), blank(256, 300), blank(100, 100), nullptr);
    // The width of 256 is halved to 128, and the height follows in proportion from 300 to 150.
    EXPECT_EQ(card->getContentSize(), Size(128, 150));
    EXPECT_EQ(card->getBg()->getWorldBoundingBox(), Rect(-64, -75, 128, 150));
    EXPECT_EQ(card->getHero()->getWorldBoundingBox().center(), Vec2());

    card->setCardScale(1.5f);
    // At 1.5 the card measures 192 by 225. It widens evenly to both sides, but its lower edge
    // stays at -75.
    EXPECT_EQ(card->getBg()->getWorldBoundingBox(), Rect(-96, -75, 192, 225));
    // The shadow keeps the unscaled size and moves 30 left and 30 down.
    EXPECT_EQ(card->getShadow()->getWorldBoundingBox(), Rect(-64 - 30, -75 - 30, 128, 150));
}

TEST_F(BattleView, TheHpBarShowsAtLeastOnePercentWhateverTheFigures) {
    BattleCard* card = BattleCard::create(nullptr, nullptr, nullptr, nullptr);
    const ProgressTimer* bar = nullptr;
    for (const Node* node : card->listInDrawOrder()) {
        if (node->getShownPicture().ends_with("xuetiao_lv.png")) bar = dynamic_cast<const ProgressTimer*>(node);
    }
    ASSERT_TRUE(bar);

    // 200 of 300 is cut to 66, not rounded up. A maximum of 0 must not be divided by, and a
    // billion times 100 would not fit in 32 bits.
    const struct {
        int maxHp;
        int curHp;
        float percent;
    } cases[] = {{0, 5, 1}, {300, 200, 66}, {300, 0, 1}, {2'000'000'000, 1'000'000'000, 50}};
    for (const auto& test : cases) {
        card->setMaxHp(test.maxHp);
        card->setCurHp(test.curHp);
        EXPECT_EQ(bar->getPercentage(), test.percent);
    }
}

TEST_F(BattleView, SceneTilesAreLaidFromTheTopAndMayBeMissing) {
    BattleLayer* layer = BattleLayer::create();
    const std::vector<Sprite*> tiles = {blank(100, 200), blank(100, 200), nullptr, blank(100, 200), blank(100, 200)};
    // Five tiles in two columns make three rows of 200, centred at 500, 300 and 100. The null tile
    // keeps its cell, so tiles[3] is still on the right of the second row.
    layer->setBattleScene(tiles, 2);
    EXPECT_EQ(tiles[1]->getPosition(), Vec2(150, 500));
    EXPECT_EQ(tiles[3]->getPosition(), Vec2(150, 300));
    EXPECT_EQ(tiles[4]->getPosition(), Vec2(50, 100));

    // A column count of 0 is taken as 1: two rows make 400, and the upper one is centred at 300.
    layer->setBattleScene({tiles[0], tiles[1]}, 0);
    EXPECT_EQ(tiles[0]->getPosition(), Vec2(50, 300));
}

TEST_F(BattleView, OverlappingShakesLeaveTheFieldInPlace) {
    BattleLayer* layer = BattleLayer::create();
    layer->moveSceneTo({0, -200});
    // The second round stores the position while the scene is already displaced. The shakes must
    // not add up to (10, -206), and restoring must lead back to the place before the first.
    for (int shake = 0; shake < 2; ++shake) {
        layer->storeScenePos();
        layer->shakeScene(5, -3);
    }
    EXPECT_EQ(layer->getScenePos(), Vec2(5, -203));
    layer->restoreScenePos();
    EXPECT_EQ(layer->getScenePos(), Vec2(0, -200));
}

}  // namespace
