/*
 * Lays out one result entry from the bottom up: divider, drops, their caption, the gains and, on
 * top, the run's number. Blocks are placed at a running y, and above() turns a block's top edge
 * into the y of the next, so the order of the calls is the order on screen. The last y becomes the
 * entry's height.
 */
#include "ui/story/sweep/SweepEntry.h"

#include "control/GameControl.h"
#include "model/battle/BattleStatus.h"
#include "stage/base/Log.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "stage/widget/Layout.h"
#include "ui/common/item/ItemLooks.h"
#include "ui/common/layout/Builders.h"
#include "ui/story/Campaign.h"

using namespace stage;
using campaign::kGrey;

namespace {

constexpr float kFontSize = 24;
constexpr float kGap = 15;
constexpr size_t kIconsPerRow = 5;

float above(const Node* node) {
    return node->getBoundingBox().getMaxY() + kGap;
}

// Returns the height at which the next block goes.
float addDrops(Node* entry, const BattleStatus& run, float width, float bottom) {
    std::vector<Node*> icons;
    for (int i = 0; i < run.getDropItemCount(); ++i) {
        const auto pictures = GameControl::getControl()->getDropItemImage(run.getDropItem(i).getContentResId());
        if (!pictures.empty()) icons.push_back(kit::addPictureStack(entry, pictures, {0, 0, kAnchorBottomLeft}));
    }
    if (icons.empty()) {
        return above(kit::addLabel(entry, "本次扫荡未获得战利品!", kFontSize, {width / 2, bottom, kAnchorMiddleBottom},
                                   color::kRed));
    }

    const Size icon = icons.front()->getContentSize();
    // With a width of 540 and icons 80 wide the gap is (540 - 400) / 20 = 7, so the columns start
    // at 20, 107, 194 and so on.
    const float gap = std::trunc((width - kIconsPerRow * icon.width) / 20);
    // Rows fill from the top: 7 icons give lastRow 1, so the first five stand one row up and the
    // other two at the bottom. The empty case has already returned, so size() - 1 can't wrap.
    const size_t lastRow = (icons.size() - 1) / kIconsPerRow;
    for (size_t i = 0; i < icons.size(); ++i) {
        icons[i]->setPosition(width / 27 + static_cast<float>(i % kIconsPerRow) * (gap + icon.width),
                              bottom + static_cast<float>(lastRow - i / kIconsPerRow) * (icon.height + 5));
    }
    // The first icon is in the top row, so its top edge is that of the block.
    return above(icons.front());
}

}  // namespace

Widget* createSweepEntry(const BattleStatus& run, uint32_t number, float width) {
    Layout* entry = Layout::create();
    const float left = width / 27;
    float y =
        above(kit::addPicture(entry, "UIPVERes/saodangjiemian2_huafenxian.png", {width / 2, 0, kAnchorMiddleBottom}));
    y = addDrops(entry, run, width, y);
    y = above(kit::addLabel(entry, "获得战利品:", kFontSize, {left, y, kAnchorBottomLeft}, kGrey));
    // The three gains share one y, and only the last of them moves it up.
    kit::addLabel(entry, format("经验: %u", run.getExp()), kFontSize, {left, y, kAnchorBottomLeft}, kGrey);
    kit::addLabel(entry, format("友情点: %u", run.getFriendPoint()), kFontSize, {width * 0.8f, y, kAnchorBottomLeft},
                  kGrey);
    y = above(
        kit::addLabel(entry, format("金币: %u", run.getCoin()), kFontSize, {width / 2, y, kAnchorMiddleBottom}, kGrey));
    y = above(kit::addLabel(entry, format("第%u次扫荡", number), kFontSize, {width / 2, y, kAnchorMiddleBottom},
                            {252, 150, 32}));
    entry->setContentSize({width, y});
    return entry;
}
