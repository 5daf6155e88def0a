/*
 * Covers what open screens do when the game's data has been fetched anew: choices lose ids the
 * player no longer owns, a popup closes when its subject is gone, and an offer box is asked again
 * in place. The first tests call the kit helpers directly. The last one plays the whole path: it
 * changes the pools as a fetch would, calls retry() and then reads the box that was open. The
 * helpers look through the layers and nodes for what is really shown, so a second box or a wrong
 * text cannot pass unnoticed.
 */
#include <map>
#include <set>

#include "config/shop/MallRes.h"
#include "model/player/GMPlayer.h"
#include "model/pool/MallPool.h"
#include "model/pool/PropsPool.h"
#include "model/progress/LayerStatus.h"
#include "tests/ui/KitFixture.h"
#include "ui/common/Resync.h"
#include "ui/shop/PropsShop.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

// An id the player has as neither hero nor choice elsewhere; the tests rely on no hero being added
// under it.
constexpr uint32_t kGone = 77;

class ResyncKit : public KitFixture {
protected:
    // Collects every open message box, not just the top one, so a box opened anew over the old one
    // would show up as a second entry.
    static std::vector<MsgNotify*> boxes() {
        std::vector<MsgNotify*> found;
        for (int i = 0; i < control().getLayerCount(); ++i) {
            if (auto* box = dynamic_cast<MsgNotify*>(control().getLayer(i))) found.push_back(box);
        }
        return found;
    }

    // Takes the total bought, not an increase, and puts it on a new record. The price follows from
    // that count, so it is worked out again last: 1 bought gives an offer at 50 diamonds, 2 bought
    // one at 100.
    static void setStaminaBought(int count) {
        const auto bought = stage::makeRef<Mall>();
        bought->setResId(MallRes::kStrengthGoodsId);
        bought->addCount(count);
        MallPool::getMallPool()->addMall(bought);
        MallPool::getMallPool()->updateStrengthPrice();
    }

    // Finds the node that shows the name, then searches everything under its parent for the buy
    // picture. Where the same text stands without such a picture, the search goes on to the next
    // one; null means that none was found.
    static const stage::Node* findBuyButtonBeside(stage::Node* root, const std::string& name) {
        for (stage::Node* node : root->listInDrawOrder()) {
            if (node->getShownText() != name) continue;
            for (const stage::Node* part : node->getParent()->listInDrawOrder()) {
                if (part->getShownPicture() == "UIButtonLabel/anniuwenzi_goumai.png") return part;
            }
        }
        return nullptr;
    }
};

TEST_F(ResyncKit, DropsFromAChoiceWhatThePlayerNoLongerOwns) {
    addHero(2);
    std::vector<uint32_t> list{kGone, kCaptain, 2};
    kit::dropGone(list, &GMPlayer::ownsHero);
    EXPECT_THAT(list, ElementsAre(kCaptain, 2));

    std::set<uint32_t> set{2, kGone};
    kit::dropGone(set, &GMPlayer::ownsHero);
    EXPECT_THAT(set, ElementsAre(2));

    // A map is judged by its keys alone: hero 2 stays although its tick is false, and 77 goes
    // although its tick is true.
    std::map<uint32_t, bool> ticks{{kCaptain, true}, {kGone, true}, {2, false}};
    kit::dropGone(ticks, &GMPlayer::ownsHero);
    EXPECT_THAT(ticks, ElementsAre(Pair(kCaptain, true), Pair(2, false)));

    // An equipment id is not a hero's, even where the numbers meet.
    std::vector<uint32_t> pieces{kCaptain};
    kit::dropGone(pieces, &GMPlayer::ownsEqu);
    EXPECT_THAT(pieces, ElementsAre());
}

TEST_F(ResyncKit, APopupWhoseSubjectIsGoneClosesWithItsCover) {
    const int before = control().getLayerCount();
    control().switchToHeroProperty(kCaptain);
    director().advance(1);
    RZDrawLayer* popup = control().lastLayer();
    // Taken with the popup open. Closing has to bring the count all the way back to the earlier
    // one, so a cover left behind would fail the test.
    const int shown = control().getLayerCount();
    ASSERT_GT(shown, before);

    // The second argument says whether the subject still exists. While it does, nothing closes and
    // the answer is false, which tells the caller to carry on.
    EXPECT_FALSE(kit::closeIfGone(popup, true));
    EXPECT_EQ(control().getLayerCount(), shown);
    EXPECT_TRUE(kit::closeIfGone(popup, false));
    director().advance(1);
    EXPECT_EQ(control().getLayerCount(), before);
}

TEST_F(ResyncKit, ANoticeThatDidNotComeNamesNoRequest) {
    // A null notice stands for an ordinary refresh, so callers may ask it about a request without
    // checking first.
    EXPECT_FALSE(kit::getResyncNotice(nullptr).wasUnanswered(kCmdHeroRefin));
    const ResyncNotice notice{.unanswered = {{.code = kCmdHeroRefin}}};
    EXPECT_TRUE(kit::getResyncNotice(&notice).wasUnanswered(kCmdHeroRefin));
}

// The hall's player view and the shop both offer stamina, each in words of its own: the box says those of the one that
// asked it, at the fetched price, and stays the one box where it stood.
TEST_F(ResyncKit, AnOfferBoxIsAskedAgainOnceInTheWordsOfWhoeverAskedIt) {
    setStaminaBought(1);
    player().setMaxStrength(120 * GMPlayer::kStrengthUnitsPerPoint);
    player().setOriginalStrength(0);
    PropsPool::getPropsPool()->setPlayerProperty(kPropsDiamond, 100000);
    PropsPool::getPropsPool()->setPlayerProperty(kPropsEquBag, 50);
    LayerStatus::getInstance()->setMallListStat(LayerStatus::kMallTabProps);
    // Opened before the shop, so two screens that can offer stamina are there when the box is
    // asked again, and the wrong one might answer for it.
    control().switchToPlayerInfoView();
    openScreen();
    RZDrawLayer* shop = PropsShop::create();
    control().addLayer(shop, false, false);
    director().advance(1);
    const stage::Node* buy = findBuyButtonBeside(shop, "体力");
    ASSERT_NE(buy, nullptr);
    tap(buy);
    director().advance(1);
    // Held by reference, so the object outlives any closing and a new box cannot turn up at the
    // same address. That makes the comparisons of pointers below meaningful.
    const stage::RefPtr<MsgNotify> box = dynamic_cast<MsgNotify*>(control().lastLayer());
    ASSERT_NE(box, nullptr);
    ASSERT_THAT(textsIn(box), ElementsAre("您的体力不足,花费50钻石可快速补充120体力"));

    // The box does not learn of the new count by itself; retry() makes its owner ask again, at 100
    // diamonds instead of 50.
    setStaminaBought(2);
    retry();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_THAT(textsIn(boxes()[0]), ElementsAre("您的体力不足,花费100钻石可快速补充120体力"));
    EXPECT_EQ(boxes()[0]->getId(), kMsgBuyStrength);
    EXPECT_EQ(boxes()[0], box.get()) << "asked again where it stands, not opened anew";
    EXPECT_EQ(control().lastLayer(), box.get());

    // Bought out meanwhile: still the one box, and asked again after each retry.
    setStaminaBought(100);
    retry();
    EXPECT_THAT(boxes(), ElementsAre(box.get()));
    EXPECT_THAT(textsIn(box), ElementsAre("当前体力购买次数已满\n提升VIP等级可获得更多的购买次数"));
}

}  // namespace
