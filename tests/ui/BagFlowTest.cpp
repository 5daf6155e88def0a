/*
 * Drives BagFlow by hand through its room check, the answers to its boxes and the server's
 * replies. A test sets bag sizes and diamonds, feeds in an answer or reply, then reads the topmost
 * layer's texts, the wait count or the stored bag size. What handleForm and handleNotify return
 * tells whether the flow took the event as its own.
 */
#include "ui/common/item/BagFlow.h"

#include <optional>

#include "framework/notify/LoginNotify.h"
#include "tests/ui/KitFixture.h"

using testing::Contains;

namespace {

// A screen that hears replies, and so sends what is sent while it is the topmost.
class Screen : public RZDrawLayer, public LoginNotify {
public:
    int updateNotify(int, int, const void*) override { return 0; }
};

class Bags : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        m_flow.emplace(openOwner());
    }
    static Texts topBox() { return textsIn(control().lastLayer()); }
    static Screen* openOwner() {
        Screen* screen = stage::create<Screen>();
        control().addLayer(screen, true, false);
        return screen;
    }
    bool answer(uint32_t msgId, MsgNotify::Answer button) {
        return m_flow->handleForm(kFormMsgBoxAnswer, button, msgId);
    }
    // As the controller offers a reply: with the record of the oldest request of its code.
    bool reply(uint32_t result, const uint32_t* newSize) {
        control().receiveEvent(kCmdExtendBag);
        return m_flow->handleNotify(kCmdExtendBag, result, newSize);
    }

    // Empty until SetUp has a screen to own the flow.
    std::optional<BagFlow> m_flow;
};

TEST_F(Bags, ReportsTheFirstBagWithoutRoom) {
    player().setHeroBag(1);
    // Both bags are full now, and the hero bag is the one reported; the item bag's turn comes once
    // the hero bag has room.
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
    // Nothing has been asked for yet, so a reply is refused, and so is the answer to a box about
    // something else.
    EXPECT_FALSE(reply(0, &newSize));
    EXPECT_FALSE(answer(kMsgBuyStrength, MsgNotify::kAnswerOk));

    EXPECT_TRUE(answer(kMsgItemBagFull, MsgNotify::kAnswerExpand));
    EXPECT_THAT(topBox(), Contains("购买5个物品背包携带上限，需花费50钻石"));

    // Five slots cost 50 diamonds: 49 leads to the recharge box, exactly 50 is enough.
    player().setDiamondSum(49);
    answer(kMsgBuyItemBagSlots, MsgNotify::kAnswerOk);
    EXPECT_THAT(topBox(), Contains("您的钻石不足，是否充值"));

    player().setDiamondSum(50);
    answer(kMsgBuyItemBagSlots, MsgNotify::kAnswerCancel);
    EXPECT_EQ(waitCount(), 0u);
    answer(kMsgBuyItemBagSlots, MsgNotify::kAnswerOk);
    EXPECT_EQ(waitCount(), 1u);
    EXPECT_TRUE(reply(0, &newSize));
    EXPECT_THAT(topBox(), Contains("扩充成功"));
    EXPECT_EQ(player().getEquBag(), newSize);

    answer(kMsgBuyHeroBagSlots, MsgNotify::kAnswerOk);
    // A failed extension is still the flow's own reply, hence true, but the size that came with it
    // is not stored.
    EXPECT_TRUE(reply(1, &newSize));
    EXPECT_THAT(topBox(), Contains("扩充失败"));
    EXPECT_EQ(player().getHeroBag(), 30u);
}

TEST_F(Bags, TakesOnlyTheRepliesToItsOwnExtensions) {
    const uint32_t newSize = 55;
    player().setHeroBag(30);
    player().setEquBag(30);
    player().setDiamondSum(100);

    // Its own extension goes with the link, and the fetched state settles it.
    answer(kMsgBuyItemBagSlots, MsgNotify::kAnswerOk);
    control().clearEvent();
    // Then another screen extends the hero bag.
    openOwner();
    // Both extensions are answered under one command code, so the code cannot tell them apart.
    // Taking this reply would set the item bag to 55.
    control().extendBag(BagFlow::kHeroBag);
    EXPECT_FALSE(reply(0, &newSize));
    EXPECT_EQ(player().getEquBag(), 30u);
}

}  // namespace
