#include "stage/text/Label.h"
#include "tests/ui/KitFixture.h"
#include "ui/friend/AddFriendsList.h"

using Friends = KitFixture;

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
