/*
 * Checks the screens that turn heroes into materials: the decompose list and its confirmation box,
 * the refining list with its totals, and the material list for evolution. Tests put heroes and
 * fragments into the model, open a layer and read its texts and pictures back. Several change the
 * model after a choice was made, to see that box and choice follow the new state.
 */
#include "config/hero/HeroResCfg.h"
#include "model/pool/FragmentPool.h"
#include "tests/ui/KitFixture.h"
#include "ui/common/DataWait.h"
#include "ui/common/MsgNotify.h"
#include "ui/common/PromptBox.h"
#include "ui/hero/alchemy/HeroDecomposeLayer.h"
#include "ui/hero/alchemy/HeroRefiBackpack.h"
#include "ui/hero/alchemy/RefineChoice.h"
#include "ui/hero/growth/evolution/HeroMaterialBackpack.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Alchemy : public KitFixture {
protected:
    // Keeps the quantity texts in the order in which they appear, which makes the sorting of the
    // list testable.
    static Texts yieldsIn(stage::Node* list) {
        Texts yields;
        for (const std::string& text : textsIn(list)) {
            if (text.starts_with("数量")) yields.push_back(text);
        }
        return yields;
    }
    // The number that a bar shows beside its caption.
    static std::string totalAfter(stage::Node* list, const std::string& caption) {
        const Texts texts = textsIn(list);
        const auto at = std::ranges::find(texts, caption);
        // The number is the text right after the caption; a caption that is missing or comes last
        // gives an empty string.
        return at != texts.end() && at + 1 != texts.end() ? *(at + 1) : "";
    }
};

TEST_F(Alchemy, DecomposingListsFreeBlueAndPurpleFightersByTheirYield) {
    // The ids are 2 plus the level, so 2, 6, 5 and 3. These four are the heroes that the list is
    // expected to show.
    for (uint32_t exceedLv : {0, 4, 3, 1}) addHero(2 + exceedLv, kQualityBlue).setExceedLv(exceedLv);
    // From here on each hero is kept out for a reason of its own: 10 is green, 11 protected, 12 of
    // an experience kind and 13 in the slave list. The captain from the fixture is green as well.
    addHero(10, kQualityGreen);
    addHero(11, kQualityBlue).protect();
    addHero(12, kQualityPurple, 1, HeroResCfg::getExpHeroResId()[0]);
    addHero(13, kQualityBlue);
    player().setSlaveHeroList({13});

    HeroDecomposeLayer* list = kit::add(m_content, HeroDecomposeLayer::create());
    EXPECT_EQ(list->getItemCount(), 4);
    EXPECT_THAT(yieldsIn(list), ElementsAre("数量: 4", "数量: 2", "数量: 1", "数量: 1"));
}

// The box names what its OK decomposes for. A hero grown under it yields what the fetched state says; one put into the
// lineup meanwhile is no longer offered, and nothing is left to confirm.
TEST_F(Alchemy, ADecomposeBoxOffersWhatTheFetchedStateYields) {
    Hero& hero = addHero(2, kQualityBlue);
    control().switchToHeroRefiSwitchLayer();
    director().advance(1);
    ASSERT_TRUE(tapPicture(control().lastLayer(), "UIButtonLabel/anniuwenzi_fenjie.png"));
    director().advance(1);
    const auto openBox = [] {
        tapPicture(control().lastLayer(), "UICommonFile/fenjiejiemian_fenjietubiao_N.png");
        director().advance(1);
        // The cast gives null when the top layer is no such box, and the reference keeps a closed
        // box alive so that its parent can still be asked for.
        return stage::RefPtr<MsgNotify>(dynamic_cast<MsgNotify*>(control().lastLayer()));
    };
    stage::RefPtr<MsgNotify> box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_THAT(textsIn(box), Contains(HasSubstr("万能碎片:1")));

    hero.setExceedLv(3);
    retry();
    // The same box must stay open and change its text: level 0 yielded 1 fragment, level 3 yields
    // 4.
    ASSERT_NE(box->getParent(), nullptr);
    EXPECT_THAT(textsIn(box), Contains(HasSubstr("万能碎片:4")));
    ASSERT_TRUE(tapPicture(box, kOkLabel));
    EXPECT_THAT(DataWait::getDataWait()->getCmdCodes(), ElementsAre(kCmdHeroDecomp));
    // This reply leaves hero 2 in place, which is why a second box can be opened for it.
    announce(kCmdHeroDecomp, 1);

    box = openBox();
    ASSERT_NE(box, nullptr);
    player().setSlaveHeroList({2});
    retry();
    EXPECT_EQ(box->getParent(), nullptr);
    // The old box is closed and no new one has taken its place.
    EXPECT_EQ(dynamic_cast<MsgNotify*>(control().lastLayer()), nullptr);
}

TEST_F(Alchemy, RefiningCountsAChosenHeroThatIsNoLongerListed) {
    addHero(2);
    // A protected hero is not listed, yet it was chosen by id and has to count in the totals.
    addHero(3).protect();
    const int souls = control().getHeroResCfg()->getHeroAbsorbSoul(control().getHero(2));
    HeroRefiBackpack* list = kit::add(m_content, HeroRefiBackpack::create({2, 3}));
    EXPECT_EQ(list->getItemCount(), 1);
    EXPECT_EQ(totalAfter(list, "已选英雄:"), "2");
    // Both heroes have the same kind, quality and level, so the total is twice what hero 2 gives.
    EXPECT_EQ(totalAfter(list, "获得卡魂:"), std::to_string(2 * souls));
}

// A stack that holds fewer than were chosen has been refined, and what is left of it was never chosen.
TEST_F(Alchemy, AFetchedStateDropsWhatARefiningChoiceNoLongerHas) {
    addHero(2);
    addHero(3);
    // Hero 9 was never added. The others must keep the order of the choice, not that of their ids.
    std::vector<uint32_t> heroes{3, 9, 2};
    refining::dropGone(heroes);
    EXPECT_THAT(heroes, ElementsAre(3, 2));

    FragmentPool::getFragPool()->addFragment(stage::makeRef<Fragment>(1001, kQualityBlue, 5).get());
    FragmentPool::getFragPool()->addFragment(stage::makeRef<Fragment>(1002, kQualityBlue, 4).get());
    // The pool has 5 blue of 1001 and 4 blue of 1002. So 5 of 5 stays, the purple stack goes
    // because the quality differs, 6 of 4 goes, and 3 of 4 stays with its count of 3.
    std::vector<Fragment> stacks{
        {1001, kQualityBlue, 5}, {1001, kQualityPurple, 1}, {1002, kQualityBlue, 6}, {1002, kQualityBlue, 3}};
    refining::dropGone(stacks);
    ASSERT_EQ(stacks.size(), 2u);
    EXPECT_EQ(stacks[0].getResId(), 1001u);
    EXPECT_EQ(stacks[1].getCount(), 3u);
}

TEST_F(Alchemy, MaterialsBeyondTheNeedCoverEveryUntickedRow) {
    for (uint32_t id = 2; id <= 5; ++id) addHero(id);
    // Two are needed and three are ticked, hence "3/2" below. As the need is already met, hero 5,
    // the one row without a tick, is the one that gets the covering picture.
    HeroMaterialBackpack* list =
        kit::add(m_content, HeroMaterialBackpack::create(2, {{2, true}, {3, true}, {4, true}, {5, false}}));
    EXPECT_THAT(textsIn(list), testing::Contains("3/2"));
    EXPECT_EQ(std::ranges::count(picturesIn(list), std::string("UIHeroRes/tongyongzhezhao1.png")), 1);
}

}  // namespace
