/*
 * Checks the shared panels, hero pictures and frame effects by what they end up showing: the
 * texts, pictures, sizes and opacities of their nodes. Some tests never put the node on screen;
 * they measure it as created or call update() by hand with chosen times. Others add it to
 * m_content and let director().advance() run the clock, often after coverAndUncover(), because an
 * animation has to survive its screen being covered. Several tests reach an inner node as the
 * first or the last child, so they depend on the order in which a widget keeps its children.
 */
#include "config/hero/HeroRes.h"
#include "config/hero/HeroResCfg.h"
#include "tests/ui/KitFixture.h"
#include "ui/common/effect/SancAni.h"
#include "ui/common/effect/SimpleEff.h"
#include "ui/common/hero/HeroSimpleCar.h"
#include "ui/common/hero/HeroSimpleIcon.h"
#include "ui/common/panel/ContentNode.h"
#include "ui/common/panel/RZLabelPannel.h"
#include "ui/common/panel/RZPannelFrame.h"
#include "ui/common/panel/RZProgressFrame.h"

using namespace stage;
using testing::Contains;
using testing::ElementsAre;

namespace {

using Panels = KitFixture;

TEST_F(Panels, AContentNodeCoversItsChildrenAndTheOrigin) {
    ContentNode* row = ContentNode::create();
    // The first button ends at 0 + 100; the second starts 40 further on, at 140, and ends at 240.
    // getRight() is read anew for each button, since it moves with what the row already holds.
    for (const float gap : {0.0f, 40.0f}) {
        Node* button = Node::create();
        button->setContentSize({100, 40});
        button->setAnchorPoint(kAnchorTopLeft);
        button->setPosition(row->getRight() + gap, 0);
        row->addNodeChild(button);
    }
    EXPECT_EQ(row->getContentNodeSize(), Size(240, 40));

    ContentNode* block = ContentNode::create();
    // The row hangs down from -100 and is 40 high, so it ends at -140. The block's size counts
    // from the origin, not from its leftmost child: 10 + 240 wide and 140 high.
    row->setPosition(10, -100);
    block->addContentChild(row);
    EXPECT_EQ(block->getBottom(), -140);
    EXPECT_EQ(block->getContentNodeSize(), Size(250, 140));
}

TEST_F(Panels, ALabelPanelEndsWithItsNumberOrItsBackground) {
    RZLabelPannel* panel = RZLabelPannel::createWithString("已选卡牌:");
    const float caption = panel->getContentSize().width;
    const Node* number = panel->getChildren().back();
    panel->setLabelNum("12", 10);
    EXPECT_FLOAT_EQ(panel->getContentSize().width, caption + 10 + number->getContentSize().width);

    // The width now ends with the background instead of the number, and the new gap of 4 replaces
    // the 10 rather than adding to it.
    panel->setNumBackground("UIHeroRes/yingxiongjiemian_yeshu.png", 4);
    const Node* background = panel->getChildren()[0];
    EXPECT_EQ(number->getPosition(), background->getPosition());
    EXPECT_FLOAT_EQ(panel->getContentSize().width, caption + 4 + background->getContentSize().width);
}

TEST_F(Panels, AFrameShowsOneGainAtATime) {
    RZPannelFrame* frame = RZPannelFrame::createWithFiles("UIHeroRes/shengjijiemian_gongji.png", 7);
    frame->setLabelString("80");
    const Size plain = frame->getContentSize();
    // The second gain has to replace the first, leaving no "+3" behind, and a call without a gain
    // has to give back the width that the gain took.
    frame->setLabelString("80", "3");
    frame->setLabelString("80", "4");
    EXPECT_THAT(textsIn(frame), ElementsAre("80", "+4"));
    EXPECT_GT(frame->getContentSize().width, plain.width);
    frame->setLabelString("80");
    EXPECT_EQ(frame->getContentSize(), plain);
}

TEST_F(Panels, TheExperienceBarPreviewsOldAndNewTogether) {
    RZProgressFrame* frame = kit::add(m_content, RZProgressFrame::createWithFile());
    const auto* bar = dynamic_cast<ProgressTimer*>(frame->getChildren().back());
    const auto shownAfter = [&](float seconds) {
        director().advance(seconds);
        return format("%s %.0f", frame->getLevelLabel()->getString().c_str(), bar->getPercentage());
    };

    frame->setAnimateLV(5, 7);
    frame->didResume();
    EXPECT_EQ(shownAfter(3), "7 0");
    // Level and experience must change in step. One second after the uncovering the frame shows
    // the old pair, 5 and 40, and two seconds later the new one, 7 and 100. A mixed pair such as
    // "5 100" would mean that the two run on separate clocks.
    frame->setAnimateEXP(40, 100);
    coverAndUncover();
    EXPECT_EQ(shownAfter(1), "5 40");
    EXPECT_EQ(shownAfter(2), "7 100");

    // A fixed level ends the preview: the bar goes back to the old 40, and the label must not be
    // left half faded.
    frame->setLevelLabel("6");
    EXPECT_EQ(shownAfter(2), "6 40");
    EXPECT_EQ(frame->getLevelLabel()->getOpacity(), 255);
}

using HeroPictures = KitFixture;

TEST_F(HeroPictures, ACardPreviewsTheNextEvolutionStep) {
    const auto top = [](HeroQuality quality) { return ResPool::getHeroResCfg()->getMaxExceedLv(quality); };
    const auto mark = [](uint32_t lv) { return lv ? Texts{format("/%u", lv)} : Texts{}; };
    uint32_t id = kCaptain;
    // Below its top step a hero gains a step. At the top of blue it turns purple at step 0, which
    // prints no mark. At the top of purple nothing follows, so the card repeats what the hero
    // already has.
    for (const auto& [quality, lv, nextQuality, nextLv] :
         std::vector<std::tuple<HeroQuality, uint32_t, HeroQuality, uint32_t>>{
             {kQualityBlue, 0, kQualityBlue, 1},
             {kQualityBlue, top(kQualityBlue), kQualityPurple, 0},
             {kQualityPurple, top(kQualityPurple), kQualityPurple, top(kQualityPurple)},
         }) {
        addHero(++id, quality).setExceedLv(lv);
        HeroSimpleCar* card = HeroSimpleCar::create(id, false, true, true);
        EXPECT_THAT(picturesIn(card), Contains(HeroRes::getCardQuaBG(nextQuality)));
        EXPECT_EQ(textsIn(card), mark(nextLv));
    }
    EXPECT_EQ(HeroSimpleCar::create(999, true, true, true), nullptr);
    EXPECT_EQ(HeroSimpleIcon::create(999), nullptr);
}

TEST_F(HeroPictures, ACardPulsesWithinItsBand) {
    HeroSimpleCar* card = HeroSimpleCar::create(kCaptain, true, true, false);
    const Node* mark = card->getChildren().back();
    // Sorted, so the first and last entries are the smallest and the largest scale reached, in
    // whole percents.
    std::set<long> percents;
    std::vector<int> opacities;
    for (int step = 0; step < 40; ++step) {
        card->update(0.11f);
        percents.insert(std::lround(card->getCarSpr()->getScale() * 100));
        // Read after the update, so entry 0 belongs to 0.11 seconds. The four samples below catch
        // the mark faded in, out, in and out again.
        opacities.push_back(mark->getOpacity());
    }
    EXPECT_EQ(*percents.begin(), 97);
    EXPECT_EQ(*percents.rbegin(), 108);
    EXPECT_THAT((std::array{opacities[0], opacities[8], opacities[18], opacities[29]}), ElementsAre(235, 20, 220, 35));
}

TEST_F(HeroPictures, AnIconAlternatesLevelAndExceedLevel) {
    const std::string head = control().getHeroRes(kCaptainKind)->getIconName(kQualityBlue);
    HeroSimpleIcon* exceeded = kit::add(m_content, HeroSimpleIcon::create(head, 2, 30));
    HeroSimpleIcon* plain = kit::add(m_content, HeroSimpleIcon::create(head, -1, 30));
    // The text is checked before each wait of two seconds, so the exceeded icon has to swap once
    // per round, covered or not. With -1 there is nothing to swap to and the level stays.
    for (const char* text : {"30", "/2", "30"}) {
        EXPECT_EQ(textsIn(exceeded), Texts{text});
        EXPECT_EQ(textsIn(plain), Texts{"30"});
        coverAndUncover();
        director().advance(2);
    }
}

using FrameEffects = KitFixture;

TEST_F(FrameEffects, TheCrystalSkipsFramesAndWraps) {
    SancAni* crystal = SancAni::create(0);
    crystal->update(0.91f);
    crystal->update(0.21f);
    EXPECT_THAT(picturesIn(crystal), ElementsAre("UIHeroSancAni/shuijing001_00002.png"));
}

TEST_F(FrameEffects, AnEffectShowsEveryPictureAndCallsBackOnce) {
    int ends = 0;
    SimpleEff* effect = kit::add(m_content, SimpleEff::create(SimpleEff::kEvolution));
    effect->setEffEndCallFun([&](SimpleEff*) { ++ends; });
    // Five updates make 0.4 seconds, too early for the end. The two rounds after it run well past
    // the end, where a second callback would show up in the count.
    for (int step = 0; step < 5; ++step) effect->update(0.08f);
    EXPECT_EQ(ends, 0);

    for (int round = 0; round < 2; ++round) {
        coverAndUncover();
        director().advance(1);
    }
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(picturesIn(effect), ElementsAre("SimpleEff/32170001_00005.png"));
    EXPECT_EQ(SimpleEff::create(6), nullptr);
}

}  // namespace
