/*
 * Tests the wording of a report's age and the arena screen's switching between its tab views. A
 * view is known here by the tag of its child node, so the tests compare the list of tags under the
 * content node.
 */
#include <gtest/gtest.h>

#include "tests/ui/KitFixture.h"
#include "ui/arena/GrandView.h"
#include "ui/arena/PVPLayer.h"

namespace {

class Arena : public KitFixture {};

// Units are whole and rounded down: 1439 minutes is 23 hours, and 2879 is one minute short of two
// days, so it still reads as 1.
TEST(ArenaReport, TellsItsAgeInTheLargestUnitThatFits) {
    const std::pair<uint32_t, const char*> cases[] = {{0, "(0分钟前)"},     {59, "(59分钟前)"}, {60, "(1小时前)"},
                                                      {1439, "(23小时前)"}, {1440, "(1天前)"},  {2879, "(1天前)"}};
    for (const auto& [minutes, text] : cases) EXPECT_EQ(GrandView::getTimeSpring(minutes), text);
}

TEST_F(Arena, EachTabsViewCarriesItsTagAndAnyViewByTagMakesWayForTheNext) {
    PVPLayer* arena = PVPLayer::create();
    ASSERT_NE(arena, nullptr);
    stage::Node* content = arena->getContentNode();
    const auto tags = [content] {
        std::vector<int> shown;
        for (const stage::Node* child : content->getChildren()) shown.push_back(child->getTag());
        return shown;
    };
    // The leftover view gets tag 3, 4 and then 1, so it differs from the tag about to open.
    const std::pair<void (PVPLayer::*)(), int> cases[] = {
        {&PVPLayer::toExchangeView, 2}, {&PVPLayer::toRankView, 3}, {&PVPLayer::toGrandView, 4}};
    for (const auto& [show, tag] : cases) {
        SCOPED_TRACE(tag);
        // A view left behind under another tab's tag goes too.
        content->addChild(stage::Node::create(), 0, tag == 4 ? 1 : tag + 1);
        (arena->*show)();
        EXPECT_EQ(tags(), std::vector{tag});
    }
    arena->toPVPView(0);
    EXPECT_EQ(tags(), std::vector{1});
    arena->removeContentLayer();
    EXPECT_TRUE(tags().empty());
}

}  // namespace
