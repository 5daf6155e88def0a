// Which labels a quoted text target takes: a figure only where it stands whole, so that a check of it fails on another.
#include "tools/drive/Target.h"

namespace {

struct Label {
    const char* text;
    const char* label;
    bool fits;
};

const Label kLabels[] = {
    {"5", "5", true},
    {"5", "x5", true},
    {"5", "获得友情点 5", true},
    {"5", "5/10", true},
    {"10", "5/10", true},
    {"5", "4150", false},
    {"5", "15", false},
    {"5", "51", false},
    {"10", "100", false},
    {"0", "4150", false},
    // Unsigned, a figure is not its own negative; signed, it needs its sign.
    {"5", "-5", false},
    {"-5", "-5", true},
    {"-5", "x-5 y", true},
    {"+5", "5", false},
    {"-5", "-50", false},
    // Nor is a figure a part of a decimal one; a point is a decimal one only between digits.
    {"5", "1.5", false},
    {"5", "5.5", false},
    {"-5", "-5.5", false},
    {"5", "1/5", true},
    {"5", "x5.", true},
    {"5", "v.5", true},
    // So is a figure at either end of a longer text, and other texts are found anywhere.
    {"剩余次数:2/3", "剩余次数:2/3", true},
    {"剩余次数:2/3", "剩余次数:2/30", false},
    {"2/3", "12/3", false},
    {"25/25", "今日免费: 25/25", true},
    {"5次", "扫5次", true},
    {"5次", "15次", false},
    {"+289", "攻击 +289", true},
    {"+289", "+2890", false},
    {"确定", "确定", true},
    {"扫1次", "扫1次", true},
    {"金币", "金币不足", true},
};

TEST(Target, TakesAFigureOnlyWhereItStandsWhole) {
    for (const Label& label : kLabels) {
        EXPECT_EQ(drive::showsText(label.label, label.text), label.fits)
            << '"' << label.text << "\" in " << label.label;
    }
}

}  // namespace
