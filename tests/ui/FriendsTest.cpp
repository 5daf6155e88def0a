#include "stage/base/Files.h"
#include "stage/render/Image.h"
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
