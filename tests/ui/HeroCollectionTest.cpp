/*
 * Tests the hero collection's panes and popups and the rule for composing a hero from fragments.
 * The compose cases work on plain values, without a screen. The list tests change the player's
 * heroes or pass news to a pane, then read its texts or item count. The popup tests open heroes
 * who are missing, have no skills or are not the player's, and check what is still offered.
 */
#include "config/hero/HeroRes.h"
#include "config/hero/HeroResCfg.h"
#include "model/pool/FragmentPool.h"
#include "model/pool/HeroPool.h"
#include "stage/widget/Button.h"
#include "tests/ui/KitFixture.h"
#include "ui/hero/collection/ComposeOrder.h"
#include "ui/hero/collection/HeroChipBackpack.h"
#include "ui/hero/collection/HeroInfoBackpack.h"
#include "ui/hero/collection/HeroPropertyInfo.h"
#include "ui/hero/collection/HeroSellBackpack.h"
#include "ui/hero/collection/SkillInfoView.h"
#include "ui/hero/collection/SkillPage.h"

using testing::Contains;

namespace {

class HeroCollection : public KitFixture {
protected:
    // Sends an OK to the controller under a box's id with no box open, so a test can imitate the
    // answer to another box.
    static void answerOk(uint32_t msgId) { control().updateForForm(kFormMsgBoxAnswer, 0, MsgNotify::kAnswerOk, msgId); }
};

TEST_F(HeroCollection, UniversalFragmentsStandInForHalfAHeroAtMost) {
    const uint32_t need = control().getHeroRes(kCaptainKind)->getBlueFragment();
    const uint32_t half = need / 2;
    const uint32_t universalKind = control().getHeroResCfg()->getUniversalResId();
    const uint32_t universalNeed = control().getHeroRes(universalKind)->getBlueFragment();
    // Take a need of 30, so half is 15. With 28 owned and 2 universal the order spends 2. With 14
    // owned 16 are missing, more than half, so even 99 universal do not help. Preferring universal
    // ones spends up to 15 although enough are owned; otherwise they just fill the gap. The
    // universal kind cannot stand in for itself.
    const struct {
        uint32_t kind, owned, universal;
        bool prefer;
        // Nothing when the stack is not enough.
        std::optional<uint32_t> spent;
    } cases[] = {
        {kCaptainKind, need + 5, 99, false, 0},
        {kCaptainKind, need + 5, 99, true, half},
        {kCaptainKind, need, 1, true, 1},
        {kCaptainKind, need - 2, 2, false, 2},
        {kCaptainKind, need - 2, 1, false, {}},
        {kCaptainKind, need - half - 1, 99, false, {}},
        {universalKind, universalNeed, universalNeed, true, 0},
        {universalKind, universalNeed - 1, universalNeed - 1, false, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        const ComposeProgress progress({row.kind, kQualityBlue, row.owned}, row.universal);
        ASSERT_EQ(progress.isReady(), row.spent.has_value());
        if (!row.spent) continue;
        const ComposeOrder order = progress.makeOrder(row.prefer);
        EXPECT_EQ(order.universal.getCount(), *row.spent);
        // The hero's own fragments make up the rest, so both parts add up to the need even when
        // more are owned.
        EXPECT_EQ(order.own.getCount(), progress.getNeed() - *row.spent);
    }
}

TEST_F(HeroCollection, TheFragmentPaneLeavesNothingBehindInTheModel) {
    m_content->addChild(HeroChipBackpack::create());
    // Beside the player's one hero, the pane keeps two of its own in the pool while it lives.
    EXPECT_EQ(HeroPool::getHeroPool()->getHeroCount(), 3);
    m_content->removeAllChildren();
    // The autorelease pool can keep removed nodes alive, so it is drained before the model is
    // counted.
    stage::drainAutoreleasePool();
    EXPECT_EQ(HeroPool::getHeroPool()->getHeroCount(), 1);
    EXPECT_EQ(FragmentPool::getFragPool()->getFragmentCount(), 0);
}

TEST_F(HeroCollection, AnotherBoxWithTheSameIdNeitherComposesNorDecomposes) {
    control().switchToHeroBag();
    answerOk(kMsgComposeHero);
    control().switchToHeroRefiSwitchLayer();
    // Here the box's id equals a hero's id, which must not pass for consent to decompose him.
    answerOk(kCaptain);
    EXPECT_EQ(waitCount(), 0u);
}

TEST_F(HeroCollection, TheListsPagesAndCountFollowConsumedHeroes) {
    player().setHeroBag(60);
    // With the captain these make 21 heroes, one more than a page holds.
    for (uint32_t id = 2; id <= 21; ++id) addHero(id);
    HeroInfoBackpack* list = kit::add(m_content, HeroInfoBackpack::create());
    list->initListView(2);
    list->flashView();
    EXPECT_THAT(textsIn(list), Contains("2/2"));

    // He leaves the player's list but stays in the pool; the count of 20 shows that the pane goes
    // by the player's list.
    player().deleteHero(21);
    list->flashView();
    EXPECT_THAT(textsIn(list), testing::IsSupersetOf({"1/1", "携带数 20/60"}));
}

TEST_F(HeroCollection, TheSellListTakesProtectionNewsInAnyOrder) {
    addHero(2);
    addHero(3);
    HeroSellBackpack* list = kit::add(m_content, HeroSellBackpack::create());
    // The news is repeated on purpose: a second protection must not remove another entry, nor a
    // second release add the hero twice.
    for (const uint32_t id : {2, 2, 3, 3}) list->freshView(id, kSubHeroProtected);
    EXPECT_EQ(list->getItemCount(), 0);
    for (const uint32_t id : {3, 3, 2}) list->freshView(id, kSubHeroUnprotected);
    EXPECT_EQ(list->getItemCount(), 2);
}

TEST_F(HeroCollection, EachSkillPagesUpgradeButtonIsTaggedWithItsSlot) {
    SkillInfoView* popup = SkillInfoView::create(kCaptain, SkillRef{0});
    ASSERT_NE(popup, nullptr);
    int pages = 0;
    for (stage::Node* node : popup->listInDrawOrder()) {
        const auto* page = dynamic_cast<SkillPage*>(node);
        if (!page) continue;
        ++pages;
        // Slot 2, for example, gives tag 102. The type is checked as well, since other nodes may
        // carry the same number.
        const int tag = 100 + static_cast<int>(page->getSlot());
        const auto& nodes = node->listInDrawOrder();
        EXPECT_EQ(std::ranges::count_if(nodes,
                                        [tag](const stage::Node* n) {
                                            return n->getTag() == tag && dynamic_cast<const stage::Button*>(n);
                                        }),
                  1)
            << "slot " << page->getSlot();
    }
    // With a single page the test could not show that tags differ by slot.
    EXPECT_GT(pages, 1);
}

TEST_F(HeroCollection, ThePopupsOpenForAHeroWhoIsGoneOrHasNoSkills) {
    addHero(2, kQualityPurple, 1, HeroResCfg::getExpHeroResId().front());
    // Hero 2 is an experience card without skills, and 999 does not exist; both popups must still
    // be built.
    for (const uint32_t id : {2, 999}) {
        EXPECT_NE(HeroPropertyInfo::create(id), nullptr);
        EXPECT_NE(SkillInfoView::create(id, SkillRef{3}), nullptr);
    }
}

// Asked of the player's list, not of the id: a hero in the pool with an id of the server's that the player does not
// hold offers no protection.
TEST_F(HeroCollection, OnlyThePlayersOwnHeroCanBeProtectedFromHisPopup) {
    control().createHero(kCaptainKind, kQualityGreen, 1, 5);
    for (const auto& [id, offered] : {std::pair{kCaptain, true}, std::pair{5u, false}}) {
        SCOPED_TRACE(id);
        control().switchToHeroProperty(id);
        director().advance(1);
        EXPECT_EQ(std::ranges::count(picturesIn(control().lastLayer()), "UIButtonLabel/anniuwenzi_yingxiongbaohu.png"),
                  offered ? 1 : 0);
        // Closed and given time to go, so that the next round's last layer is its own popup.
        control().closeCoveredPopup(control().lastLayer());
        director().advance(1);
    }
}

}  // namespace
