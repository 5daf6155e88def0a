/*
 * Fills a scrolling list with ten framed rows, then lays a title bar at the top whose button leads
 * back to the arena. Both parts are built once in init, and the rows take no input beyond whether
 * they show a reward picture.
 */
#include "ui/arena/WeekRewardLayer.h"

#include "control/GameControl.h"
#include "stage/widget/ListView.h"
#include "ui/common/layout/Builders.h"

using namespace stage;
using kit::Place;

namespace {

constexpr int kRowCount = 10;

Widget* makeRow(bool withReward) {
    Widget* row = Widget::create();
    row->setTouchEnabled(true);
    Node* frame = kit::addPicture(row, "UIPVP/zhoupaimingjiangli_kuang.png", {0, 0, kAnchorBottomLeft});
    // The row takes over its picture's size, because the list needs the size of its items to set
    // them one below another.
    row->setContentSize(frame->getContentSize());
    if (withReward) kit::addPicture(frame, "UIPVP/jiangli2.png", Place::share(0.5, 1).moved(0, -30));
    return row;
}

}  // namespace

bool WeekRewardLayer::init() {
    if (!RZDrawLayer::init()) return false;
    addList();
    // Comes after the list, so that as the later sibling the bar is drawn over it.
    addTitleBar();
    return true;
}

void WeekRewardLayer::addList() {
    ListView* list = kit::add(getContentNode(), ListView::create(), {0, 139});
    list->setContentSize({kit::kDesignWidth, 830});
    list->setItemsMargin(10);
    list->setGravity(ListView::Gravity::CenterHorizontal);
    // Just the first row, index 0, carries the reward picture.
    for (int index = 0; index < kRowCount; ++index) list->pushBackCustomItem(makeRow(index == 0));
}

void WeekRewardLayer::addTitleBar() {
    Node* bar = kit::addPicture(getContentNode(), "UIGeneral/tongyongbiaotilan.png", {2, 960, kAnchorBottomLeft});
    kit::addLabel(bar, "周排名奖励", 30, Place().moved(0, 3))->enableOutline({0, 0, 0, 180}, 3);
    kit::addButton(bar, "UIGeneral/tongyongfanhui_N.png", "UIGeneral/tongyongfanhui_S.png",
                   Place::inside(kAnchorTopRight), [] { GameControl::getControl()->switchToPVPLayer(); });
}
