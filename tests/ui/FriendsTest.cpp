#include "model/friend/FriendListManage.h"
#include "stage/base/Files.h"
#include "stage/render/Image.h"
#include "stage/text/Label.h"
#include "tests/ui/KitFixture.h"
#include "ui/common/LayerStack.h"
#include "ui/friend/AddFriendsList.h"
#include "ui/friend/FriendsInfoView.h"

class Friends : public KitFixture {
protected:
    // A friend who logged in that many minutes ago, listed on the friends screen.
    static void befriend(uint32_t friendId, const std::string& name, uint32_t loginMinute) {
        const auto entry = stage::makeRef<FriendListInfo>();
        entry->setFriendId(friendId);
        entry->setName(name);
        entry->setLoginMinute(loginMinute);
        entry->setHeroResId(kCaptainKind);
        FriendListManage::getManage()->insertFriend(FriendInfo::kFriendTypeFriend, entry.get());
    }
};

namespace {

const stage::Label* findLabel(stage::Node* root, const std::string& text) {
    for (stage::Node* node : root->listInDrawOrder()) {
        auto* label = dynamic_cast<stage::Label*>(node);
        if (label && label->getString() == text) return label;
    }
    return nullptr;
}

}  // namespace

TEST_F(Friends, TheApplicationCountStandsFlushRightInItsFrame) {
    AddFriendsList* pane = kit::add(m_content, AddFriendsList::create(), {0, 0});
    director().step();
    const stage::Label* count = findLabel(pane, "好友申请:0/30");
    ASSERT_NE(count, nullptr);
    const stage::Rect frame = count->getParent()->getWorldBoundingBox();
    EXPECT_NEAR(count->getWorldBoundingBox().getMaxX(), frame.getMaxX() - 5, 0.5);
}

TEST_F(Friends, TheApplicationCountKeepsClearOfItsFramesRim) {
    AddFriendsList* pane = kit::add(m_content, AddFriendsList::create(), {0, 0});
    director().step();
    const stage::Label* count = findLabel(pane, "好友申请:0/30");
    ASSERT_NE(count, nullptr);
    const auto bytes = stage::Files::read(count->getParent()->getShownPicture());
    ASSERT_TRUE(bytes);
    const auto frame = stage::Image::decode(bytes->data(), bytes->size());
    ASSERT_TRUE(frame);

    // Between the last digit and the frame's edge, at the digit's height, lies only the dark field.
    const stage::Rect text = count->getBoundingBox();
    for (int y = static_cast<int>(text.getMinY()); y < static_cast<int>(text.getMaxY()); ++y) {
        for (int x = static_cast<int>(text.getMaxX()); x < frame->getWidth(); ++x) {
            const stage::Color4 pixel = frame->getPixel(x, frame->getHeight() - 1 - y);
            ASSERT_LT(int{std::max({pixel.r, pixel.g, pixel.b})}, 96) << x << "," << y;
        }
    }
}

// A friend who accepts the player's application while a card is on its way rebuilds the list under it: the card that
// comes is still the one of the head that was tapped, wherever its friend now stands.
TEST_F(Friends, ATappedFriendsCardOpensAfterAnAcceptedApplicationRebuiltTheList) {
    befriend(11, "甲", 5);
    befriend(12, "乙", 10);
    control().switchToFriendsLayer(0);
    director().advance(1);
    const stage::Label* name = findLabel(kit::layersTopFirst().front(), "乙");
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(tapPicture(name->getParent(), "UIEquipRes/tongyongkuang1.png"));
    ASSERT_EQ(waitCount(), 1u) << "the card is asked for";

    befriend(13, "丙", 1);
    announce(kCmdNotifyAcceptFriend);
    announce(kCmdGetFriendInfo);
    director().advance(1);
    FriendsInfoView* card = kit::findTopmost<FriendsInfoView>();
    ASSERT_NE(card, nullptr);
    EXPECT_NE(findLabel(card, "乙"), nullptr);
}
