/*
 * Tests the shop from the preview of a pack to the purchase, and the stamina offer that several
 * screens share. The tests fill the pools by hand, open the real screens through control() and
 * judge them by the pictures and texts they show. Purchases are followed by two signs: waitCount()
 * tells that a request went out, and announce() plays the answer to it, after which diamonds and
 * stamina may change. Pools and player have to be set before a screen opens, because its lists and
 * prices come from them.
 */
#include <algorithm>
#include <functional>

#include "config/ResPool.h"
#include "config/drop/PresentRes.h"
#include "model/pool/MallPool.h"
#include "model/pool/PropsPool.h"
#include "model/progress/LayerStatus.h"
#include "model/welfare/WelfareInformation.h"
#include "tests/ui/KitFixture.h"
#include "ui/common/MsgNotify.h"
#include "ui/common/PromptBox.h"
#include "ui/common/item/StaminaOffer.h"
#include "ui/common/widget/TabBar.h"
#include "ui/hall/menus/PlayerInfoView.h"
#include "ui/shop/GifBagInfoLayer.h"
#include "ui/shop/Goods.h"
#include "ui/shop/recharge/RechargeList.h"
#include "ui/story/Campaign.h"

using Shop = KitFixture;

namespace {

// Returns the first tab bar in draw order, or null. Called with the whole scene, since the bar
// need not lie within the shop's own layer.
TabBar* findTabBar(stage::Node* root) {
    for (stage::Node* node : root->listInDrawOrder()) {
        if (auto* bar = dynamic_cast<TabBar*>(node)) return bar;
    }
    return nullptr;
}

}  // namespace

TEST_F(Shop, PreviewMergesRepeatedFragmentsOfAPack) {
    constexpr uint32_t kPackGoods = 53000019;
    constexpr uint32_t kFragment = 36069003;
    constexpr uint32_t kOtherFragment = 36999003;
    constexpr uint32_t kCoins = 39010200;
    // The content is filed under the item id of the goods, not under the goods id that the preview
    // is opened with.
    ResPool::getPresentResPool()->addRes(std::make_unique<PresentRes>(
        PresentRes::Row{.id = shop::findGoods(kPackGoods)->getItemId(),
                        .name = "礼",
                        .image = {},
                        .dropItemId = {kFragment, kCoins, kFragment, kOtherFragment, kFragment},
                        .description = {}}));

    GifBagInfoLayer* preview = GifBagInfoLayer::create(kPackGoods);
    control().addLayer(preview, false, false);
    // The fragment that comes three times is shown once, with *3, at the place where it first
    // came. A single one gets no count. The frame for fragments therefore appears twice, once for
    // each kind.
    EXPECT_EQ(textsIn(preview), (Texts{"礼包含以下物品", "星衍碎片*3", "金币*20000", "百变灵童碎片"}));
    EXPECT_EQ(std::ranges::count(picturesIn(preview), "UICommonFile/suipiankuang.png"), 2);
}

TEST_F(Shop, PopupsForUnknownGoodsLeaveNoCover) {
    // Counts all layers, so a cover that stays behind without its box is noticed too.
    const int layers = control().getLayerCount();
    control().loadGifBagInfoLayer(1);
    control().loadBuyPropsLayer(1);
    control().loadEquipFragInforLayer(1);
    EXPECT_EQ(control().getLayerCount(), layers);
}

TEST_F(Shop, OneTimeOffersShowWhetherTheyCanStillBeBought) {
    // The two offers differ in their recorded value, so exactly one must be marked as still for
    // sale and exactly one must have the greyed button. Treated alike, both would carry the same
    // mark.
    WelfareInformation::getInstance()->setRechargeInfor(54000001, 0);
    WelfareInformation::getInstance()->setRechargeInfor(54000002, 1);
    const Texts pictures = picturesIn(kit::add(m_content, RechargeList::create(), {0, 143}));
    EXPECT_EQ(std::ranges::count(pictures, "UIShop/shangchengchongzhijiemian_kegoumai.png"), 1);
    EXPECT_EQ(std::ranges::count(pictures, "UIGeneral/tongyonganniu1_D.png"), 1);
}

// The list that asked may be replaced while the box is open; the box holds the pack's id itself. The box takes every
// tap, so the tab beneath is pressed by hand.
TEST_F(Shop, APackBoxThatOutlivesItsListBuysThePackThatItNames) {
    constexpr uint32_t kPackGoods = 53000019;
    // The pack needs an entry with a name for its box, but what it contains does not matter here,
    // so the drop list is empty.
    ResPool::getPresentResPool()->addRes(
        std::make_unique<PresentRes>(PresentRes::Row{.id = shop::findGoods(kPackGoods)->getItemId(),
                                                     .name = "礼",
                                                     .image = {},
                                                     .dropItemId = {},
                                                     .description = {}}));
    const auto goods = stage::makeRef<Mall>();
    goods->setResId(kPackGoods);
    MallPool::getMallPool()->addMall(goods);
    PropsPool::getPropsPool()->setPlayerProperty(kPropsDiamond, 100000);
    PropsPool::getPropsPool()->setPlayerProperty(kPropsEquBag, 50);
    // Chosen before the shop opens, so that it comes up on the packs.
    LayerStatus::getInstance()->setMallListStat(LayerStatus::kMallTabGiftBag);
    control().switchToPropsShop();
    director().advance(1);
    RZDrawLayer* shop = control().lastLayer();
    stage::Node* scene = director().getRunningScene();
    const stage::Node* buy = findPicture(shop, "UIButtonLabel/anniuwenzi_goumai.png");
    ASSERT_NE(buy, nullptr);
    tap(buy);
    // The reference keeps the box alive after it has closed; its parent is still asked for at the
    // end.
    const stage::RefPtr<MsgNotify> box = dynamic_cast<MsgNotify*>(control().lastLayer());
    ASSERT_NE(box, nullptr);

    director().step();
    const stage::Node* propsWord = findPicture(scene, "UIButtonLabel/anniuwenzi_daoju.png");
    ASSERT_NE(propsWord, nullptr);
    // A tap sent through the screen must stop at the box. The pack's buy button is still there
    // afterwards, so the tab did not change.
    tap(propsWord);
    ASSERT_NE(findPicture(shop, "UIButtonLabel/anniuwenzi_goumai.png"), nullptr) << "the box took the tap";
    const TabBar* bar = findTabBar(scene);
    ASSERT_NE(bar, nullptr);
    stage::Button* propsTab = bar->getTab(LayerStatus::kMallTabProps);
    const stage::Touch press(centerOf(propsTab));
    // Calling the handlers directly goes past the box, as no tap could. The buy button then
    // disappears, which proves that the list that opened the box is no longer shown.
    propsTab->onTouchBegan(press);
    propsTab->onTouchEnded(press);
    ASSERT_EQ(findPicture(shop, "UIButtonLabel/anniuwenzi_goumai.png"), nullptr);
    // Noted just before the answer, so only the request sent by this tap is counted.
    const uint32_t waits = waitCount();
    const stage::Node* ok = findPicture(box, kOkLabel);
    ASSERT_NE(ok, nullptr);
    tap(ok);
    EXPECT_EQ(box->getParent(), nullptr) << "the box is answered";
    EXPECT_EQ(waitCount(), waits + 1) << "the pack is bought";
}

// A purchase that another screen sent is none of the stamina offer's: only the one that its own screen sent is charged
// and granted there.
TEST_F(Shop, TheStaminaOfferTakesOnlyThePurchaseThatItsScreenSent) {
    // The maximum and the original strength are set in units, while getCurStrength() below answers
    // in whole points: 120 * kUnits there is 120 here.
    player().setMaxStrength(120 * GMPlayer::kStrengthUnitsPerPoint);
    player().setOriginalStrength(0);
    PropsPool::getPropsPool()->setPlayerProperty(kPropsDiamond, 1000);
    control().switchToPlayerInfoView();
    director().advance(1);
    // Read before the purchase, because the price depends on how much has been bought. With a
    // price of 0 the check of the diamonds would prove nothing.
    const uint32_t price = StaminaOffer::getPrice();
    ASSERT_GT(price, 0u);

    RZDrawLayer* other = stage::create<RZDrawLayer>();
    control().addLayer(other, false, false);
    {
        // Purchases count as the other screen's for as long as this object lives. The block ends
        // before the offer sends its own, which must go out under its own screen.
        const GameControl::SendingAs sending(other);
        control().buyProps(MallRes::kStrengthGoodsId, shop::findGoods(MallRes::kStrengthGoodsId)->getGoodsType(), 1);
    }
    announce(kCmdBuyProps);
    EXPECT_EQ(player().getDiamondSum(), 1000u);
    EXPECT_EQ(player().getCurStrength(), 0u);

    // Answers the offer as the box's OK button would, without a box being opened. One waiting
    // request shows that the purchase was sent; nothing is charged until the answer is announced.
    control().updateForForm(kFormMsgBoxAnswer, 0, MsgNotify::kAnswerOk, kMsgBuyStrength);
    ASSERT_EQ(waitCount(), 1u);
    announce(kCmdBuyProps);
    EXPECT_EQ(player().getDiamondSum(), 1000u - price);
    EXPECT_EQ(player().getCurStrength(), 120u);
}

// Whether the player is full, and whether that matters, as each screen that offers stamina judges it: the player popup
// takes the maximum in units, the shop in whole points rounded down, and a player short of what a battle or a sweep
// needs is offered stamina full or not, since bought stamina may pass the maximum.
TEST_F(Shop, EachStaminaOfferJudgesAFullPlayerItsOwnWay) {
    constexpr uint32_t kSection = 29001001;  // the first of the story
    constexpr uint32_t kUnits = GMPlayer::kStrengthUnitsPerPoint;
    const auto goods = stage::makeRef<Mall>();
    goods->setResId(MallRes::kStrengthGoodsId);
    MallPool::getMallPool()->addMall(goods);
    PropsPool::getPropsPool()->setPlayerProperty(kPropsDiamond, 1000);
    PropsPool::getPropsPool()->setPlayerProperty(kPropsEquBag, 50);
    // The wait lets the screen finish opening; before that its button may not be where the tap
    // goes.
    const auto tapBuy = [] {
        director().advance(1);
        tapPicture(control().lastLayer(), "UIButtonLabel/anniuwenzi_goumai.png");
    };
    const std::function<void()> popup = [&] {
        control().switchToPlayerInfoView();
        tapBuy();
    };
    const std::function<void()> shop = [&] {
        LayerStatus::getInstance()->setMallListStat(LayerStatus::kMallTabProps);
        control().switchToPropsShop();
        tapBuy();
    };
    // The 1000 asks for far more stamina than the player's 120 points, so the offer comes up even
    // though the player is full.
    const std::function<void()> sweep = [] { campaign::checkReadyFor(kSection, 1000); };
    struct Case {
        const char* where;
        // Only a reference, so the three functions are named variables that live as long as the
        // table.
        const std::function<void()>& open;
        uint32_t maximum;
        uint32_t strength;
        bool full;
    };
    // The maximum of 120 points and 150 units is what tells the first two screens apart. With 120
    // points the player is below it in units, so the popup still sells; rounded down it is 120
    // points, so the shop calls the player full.
    const Case cases[] = {
        {"popup, the maximum between points", popup, 120 * kUnits + 150, 120 * kUnits, false},
        {"popup, at the maximum", popup, 120 * kUnits, 120 * kUnits, true},
        {"shop, the maximum between points", shop, 120 * kUnits + 150, 120 * kUnits, true},
        {"shop, a point short", shop, 120 * kUnits, 119 * kUnits, false},
        {"sweep, at the maximum", sweep, 120 * kUnits, 120 * kUnits, false},
    };
    for (const Case& c : cases) {
        // Set before the screen opens, as both values decide which text the box gets.
        player().setMaxStrength(c.maximum);
        player().setOriginalStrength(c.strength);
        c.open();
        auto* box = dynamic_cast<MsgNotify*>(control().lastLayer());
        ASSERT_NE(box, nullptr) << c.where;
        const Texts texts = textsIn(box);
        const bool full = std::ranges::count(texts, "当前体力已达最大值,无法购买") == 1;
        EXPECT_EQ(full, c.full) << c.where;
        // Looks for the offer as well: a box with some other message would also count as not full,
        // and would pass on the first check alone.
        EXPECT_EQ(std::ranges::any_of(texts, [](const std::string& t) { return t.starts_with("您的体力不足"); }),
                  !c.full)
            << c.where;
        // Clears the box and its screen away, or the next case could find this box on top and
        // judge the old text.
        control().removeAllLayers();
    }
}
