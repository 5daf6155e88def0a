#include <algorithm>

#include "config/ResPool.h"
#include "config/drop/PresentRes.h"
#include "model/welfare/WelfareInformation.h"
#include "tests/ui/KitFixture.h"
#include "ui/shop/GifBagInfoLayer.h"
#include "ui/shop/Goods.h"
#include "ui/shop/recharge/RechargeList.h"

using Shop = KitFixture;

TEST_F(Shop, PreviewMergesRepeatedFragmentsOfAPack) {
    constexpr uint32_t kPackGoods = 53000019;
    constexpr uint32_t kFragment = 36069003;
    constexpr uint32_t kOtherFragment = 36999003;
    constexpr uint32_t kCoins = 39010200;
    ResPool::getPresentResPool()->addRes(std::make_unique<PresentRes>(
        PresentRes::Row{.id = shop::findGoods(kPackGoods)->getItemId(),
                        .name = "礼",
                        .image = {},
                        .dropItemId = {kFragment, kCoins, kFragment, kOtherFragment, kFragment},
                        .description = {}}));

    GifBagInfoLayer* preview = GifBagInfoLayer::create(kPackGoods);
    control().addLayer(preview, false, false);
    EXPECT_EQ(textsIn(preview), (Texts{"礼包含以下物品", "星衍碎片*3", "金币*20000", "百变灵童碎片"}));
    EXPECT_EQ(std::ranges::count(picturesIn(preview), "UICommonFile/suipiankuang.png"), 2);
}

TEST_F(Shop, PopupsForUnknownGoodsLeaveNoCover) {
    const int layers = control().getLayerCount();
    control().loadGifBagInfoLayer(1);
    control().loadBuyPropsLayer(1);
    control().loadEquipFragInforLayer(1);
    EXPECT_EQ(control().getLayerCount(), layers);
}

TEST_F(Shop, OneTimeOffersShowWhetherTheyCanStillBeBought) {
    WelfareInformation::getInstance()->setRechargeInfor(54000001, 0);
    WelfareInformation::getInstance()->setRechargeInfor(54000002, 1);
    const Texts pictures = picturesIn(kit::add(m_content, RechargeList::create(), {0, 143}));
    EXPECT_EQ(std::ranges::count(pictures, "UIShop/shangchengchongzhijiemian_kegoumai.png"), 1);
    EXPECT_EQ(std::ranges::count(pictures, "UIGeneral/tongyonganniu1_D.png"), 1);
}
