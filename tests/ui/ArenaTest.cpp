#include <gtest/gtest.h>

#include "ui/arena/GrandView.h"

TEST(ArenaReport, TellsItsAgeInTheLargestUnitThatFits) {
    const std::pair<uint32_t, const char*> cases[] = {{0, "(0分钟前)"},     {59, "(59分钟前)"}, {60, "(1小时前)"},
                                                      {1439, "(23小时前)"}, {1440, "(1天前)"},  {2879, "(1天前)"}};
    for (const auto& [minutes, text] : cases) EXPECT_EQ(GrandView::getTimeSpring(minutes), text);
}
