#include "ui/common/item/BagFlow.h"

#include "tests/ui/KitFixture.h"

using testing::Contains;

namespace {

class Bags : public KitFixture {
protected:
    static Texts topBox() { return textsIn(control().lastLayer()); }
    bool answer(uint32_t msgId, MsgNotify::Answer button) {
        return m_flow.handleForm(kFormMsgBoxAnswer, button, msgId);
    }

    BagFlow m_flow;
};

TEST_F(Bags, ReportsTheFirstBagWithoutRoom) {
    player().setHeroBag(1);
    player().setEquBag(0);
    EXPECT_FALSE(BagFlow::checkRoom());
    EXPECT_THAT(topBox(), Contains("您的酒馆上限已满，您可以选择"));

    player().setHeroBag(2);
    EXPECT_FALSE(BagFlow::checkRoom());
    EXPECT_THAT(topBox(), Contains("您的背包已满，您可以选择"));

    player().setEquBag(1);
    EXPECT_TRUE(BagFlow::checkRoom());
    EXPECT_FALSE(BagFlow::hasRoom(BagFlow::kItemBag, 2));
}

TEST_F(Bags, ExtendsTheBagThatWasAskedForWhenTheDiamondsSuffice) {
    const uint32_t newSize = 55;
    player().setHeroBag(30);
    EXPECT_FALSE(m_flow.handleNotify(kCmdExtendBag, 0, &newSize));
    EXPECT_FALSE(answer(kMsgBuyStrength, MsgNotify::kAnswerOk));

    EXPECT_TRUE(answer(kMsgItemBagFull, MsgNotify::kAnswerExpand));
    EXPECT_THAT(topBox(), Contains("购买5个物品背包携带上限，需花费50钻石"));

    player().setDiamondSum(49);
    answer(kMsgBuyItemBagSlots, MsgNotify::kAnswerOk);
    EXPECT_THAT(topBox(), Contains("您的钻石不足，是否充值"));

    player().setDiamondSum(50);
    answer(kMsgBuyItemBagSlots, MsgNotify::kAnswerCancel);
    EXPECT_EQ(waitCount(), 0u);
    answer(kMsgBuyItemBagSlots, MsgNotify::kAnswerOk);
    EXPECT_EQ(waitCount(), 1u);
    EXPECT_TRUE(m_flow.handleNotify(kCmdExtendBag, 0, &newSize));
    EXPECT_THAT(topBox(), Contains("扩充成功"));
    EXPECT_EQ(player().getEquBag(), newSize);

    answer(kMsgBuyHeroBagSlots, MsgNotify::kAnswerOk);
    EXPECT_TRUE(m_flow.handleNotify(kCmdExtendBag, 1, &newSize));
    EXPECT_THAT(topBox(), Contains("扩充失败"));
    EXPECT_EQ(player().getHeroBag(), 30u);
}

}  // namespace
