/*
 * Lays out a player panel with fixed sample values, from the top down. Each row method takes the y
 * of its top edge and returns the top for the row beneath, and within a row each item is placed to
 * the right of the one before. The background picture sets the size of the node, from which the
 * first row is measured.
 */
#include "test/scene/TestInfoNode.h"

#include "framework/GameFont.h"
#include "framework/widget/RZBordureLabel.h"
#include "framework/widget/RZProgressBar.h"
#include "framework/widget/RZSumPanel.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "stage/widget/Button.h"
#include "ui/common/layout/Builders.h"

using namespace stage;
using kit::Place;

// What one gauge row shows. `percent` fills the bar on a scale of 100, while `text` is printed as
// it stands and is not derived from it.
struct TestInfoNode::Gauge {
    const char* caption;
    Color3 color;
    const char* track;
    const char* bar;
    int percent;
    const char* text;
};

namespace {

constexpr int kLeftMargin = 20;
constexpr int kTopMargin = 15;
constexpr int kGap = 15;
constexpr int kRowGap = 6;
constexpr int kBoxColumn = kLeftMargin + 460;
// How far the plate reaches to the left of the box: with the box at 20 + 460 = 480, the plate
// starts at 420.
constexpr int kBoxPlateReach = 60;
constexpr float kCaptionSize = 20;
constexpr float kSmallSize = 16;
constexpr Color3 kGold{255, 192, 61};

// A null `icon` gives a panel without one. The label is checked before it is coloured, since it is
// null when the font cannot be loaded.
RZSumPanel* makeSum(const char* background, const char* icon, const char* text, Color3 color, int iconPadding,
                    int textPadding) {
    Label* label = Label::createWithTTF(text, kGameFont, kCaptionSize);
    if (label) label->setColor(color);
    return RZSumPanel::create(kit::makePicture(background), icon ? kit::makePicture(icon) : nullptr, label, iconPadding,
                              textPadding);
}

// y grows upwards, so the next row starts below the lower edge of the plate. A lower edge at 160
// gives 154. The box is in the coordinates of the parent, so the plate must be a direct child of
// the node being laid out.
int getRowBelow(const Node* plate) {
    return static_cast<int>(plate->getBoundingBox().getMinY()) - kRowGap;
}

}  // namespace

bool TestInfoNode::init() {
    if (!Node::init()) return false;
    setAnchorPoint(kAnchorMiddle);
    // Must come before the rows, because the first one starts from the height set here.
    setContentSize(kit::addPicture(this, "testImgTwo/bg_play_info.png", {0, 0, kAnchorBottomLeft})->getContentSize());

    const int second = addNameRow(static_cast<int>(getContentSize().height) - kTopMargin);
    const int third =
        addGaugeRow(second, {"经验", kGold, "testImgTwo/bg_bar2.png", "testImgTwo/bar_hp.png", 72, "等级.68级"});
    addGaugeRow(third, {"体力", {0, 216, 255}, "testImgTwo/bg_bar.png", "testImgTwo/bar_mp.png", 54, "100/54"});
    // Takes the same top as the first gauge row, so the buttons stand beside the gauges and not
    // under them.
    addButtons(second);
    return true;
}

int TestInfoNode::addNameRow(int top) {
    constexpr const char* kPlate = "testImgTwo/bg_item.png";
    Node* name = kit::addPicture(this, "testImgTwo/bg_name.png", {kLeftMargin, top, kAnchorTopLeft});
    kit::add(name, RZBordureLabel::createWithTTF("大灰狼跳跳", kGameFont, kCaptionSize, {27, 50, 113, 255},
                                                 {255, 255, 255, 255}, 2));

    Node* last = name;
    for (Node* sum : {makeSum(kPlate, "testImgTwo/icon_vip.png", "vip.3", kGold, 20, 20),
                      makeSum(kPlate, "testImgTwo/icon_coin.png", "999999", kGold, -10, 10),
                      makeSum(kPlate, "testImgTwo/icon_diamond.png", "999999", kGold, -10, 10)}) {
        // `last` moves on with each panel, so the order of the list is the order on screen from
        // left to right.
        last = kit::add(this, sum, Place::rightOf(last, kGap));
    }
    return getRowBelow(name);
}

int TestInfoNode::addGaugeRow(int top, const Gauge& gauge) {
    Node* plate = kit::addPicture(this, "testImgTwo/bg_bar_panel.png", {kLeftMargin, top, kAnchorTopLeft});
    // The caption is a sum panel without an icon, and the bar and the text are then chained to its
    // right.
    Node* caption = kit::add(plate, makeSum("testImgTwo/bg_bar_text.png", nullptr, gauge.caption, gauge.color, 0, 0),
                             Place::inside(kAnchorMiddleLeft));
    Node* bar =
        RZProgressBar::create(kit::makePicture(gauge.track), kit::makePicture(gauge.bar), 100, gauge.percent, 0, 0);
    kit::add(plate, bar, Place::rightOf(caption, kGap));
    kit::addLabel(plate, gauge.text, kSmallSize, Place::rightOf(bar, kGap), {172, 199, 28});
    return getRowBelow(plate);
}

void TestInfoNode::addButtons(int top) {
    const Node* plate =
        kit::addPicture(this, "testImgTwo/bg_box.png", {kBoxColumn - kBoxPlateReach, top, kAnchorTopLeft});
    // The plate hangs from `top` by its upper edge, so its centre lies half its height lower: a
    // top of 150 and a height of 80 give 110. The box is anchored at its middle and lines up with
    // that centre.
    const float middle = static_cast<float>(top) - plate->getContentSize().height / 2;
    Node* box = kit::addButton(this, "testImgTwo/icon_box.png", "", {kBoxColumn, middle, kAnchorMiddleLeft});
    kit::add(box,
             RZBordureLabel::createWithTTF("奖励", kGameFont, kSmallSize, {91, 43, 0, 255}, {255, 255, 70, 255}, 2),
             Place::inside(kAnchorMiddleBottom));
    kit::addButton(this, "testImgTwo/icon_mail.png", "", Place::rightOf(box, kGap));
}
