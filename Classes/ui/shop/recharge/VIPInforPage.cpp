/*
 * Builds a page view with one page for each VIP record, opened at the player's level, and a
 * blinking arrow at either side. Each page is put together from background strips, a header with
 * the level and whether it has been reached, and a panel of privilege texts. The page view takes
 * its size from the same background strips as the pages, so the two have to change together.
 */
#include "ui/shop/recharge/VIPInforPage.h"

#include <algorithm>

#include "config/ResPool.h"
#include "config/shop/VIPRes.h"
#include "control/game/Shortcuts.h"
#include "stage/widget/Layout.h"
#include "stage/widget/PageView.h"
#include "ui/bag/BagParts.h"
#include "ui/common/effect/Loops.h"
#include "ui/common/layout/Strips.h"

using namespace shortcuts;
using namespace stage;
using kit::Place;

namespace {

constexpr int kStrips = 4;
constexpr float kTextLeft = 40;
constexpr float kLineGap = 15;
constexpr float kFontSize = 22;
// The first privileges stand in pairs, the rest one to a line.
constexpr size_t kPairedLines = 4;

// The sheet runs 1 to 9, then 0.
Node* getVIPLvLabel(uint32_t value) {
    Node* number = Node::create();
    float x = 0;
    for (const char digit : std::to_string(value)) {
        Sprite* glyph = kit::addPicture(number, "UIShop/vipshuzi.png", {x, 0, kAnchorBottomLeft});
        const Size strip = glyph->getContentSize();
        const float width = strip.width / 10;
        // Adding 9 and taking the remainder by 10 turns a digit into its place on the sheet: 1
        // gives 0, 9 gives 8 and 0 gives 9.
        glyph->setTextureRect({width * static_cast<float>((digit - '0' + 9) % 10), 0, width, strip.height});
        x += width;
        // The node grows with each glyph and ends as wide as the whole number, so an anchor given
        // by the caller applies to all digits together.
        number->setContentSize({x, strip.height});
    }
    return number;
}

void addPrivileges(Node* panel, const VIPRes& vip) {
    const Size size = panel->getContentSize();
    const Node* line = kit::addLabel(panel, format("充值%u钻石可获得VIP%u特权", vip.getRechargeNum(), vip.getLevel()),
                                     kFontSize, {kTextLeft, size.height - 20, kAnchorTopLeft}, color::kYellow);
    const float step = line->getContentSize().height + kLineGap;
    // Starts at the heading's own height. The first privilege lowers it by a step before it is
    // placed and so lands below the heading.
    float top = line->getPositionY();
    for (size_t index = 0; const std::string& privilege : vip.getDescriptions()) {
        const bool paired = index < kPairedLines;
        // The index counts only while lines are paired and then stays at 4. Of six privileges, 0
        // and 1 share a line, 2 and 3 share the next, and the last two get a line each. A
        // right-hand text keeps the height of its left neighbour.
        const bool right = paired && index++ % 2 == 1;
        if (!right) top -= step;
        Node* label =
            kit::addLabel(panel, privilege, kFontSize, {right ? size.width / 2 : kTextLeft, top, kAnchorTopLeft});
        // A paired text is fitted to its half of the panel so that it does not run into the other
        // one.
        if (paired) bag::fitWidth(label, size.width / 2 - kTextLeft - 10);
    }
}

Widget* makePage(const VIPRes& vip) {
    Layout* page = Layout::create();
    const Size size = kit::addStrips(page, "UIShop/vipditu", kStrips, {0, 0})->getContentSize();
    page->setContentSize(size);

    const Place header(size.width / 2, size.height - 70, kAnchorMiddle);
    kit::addPicture(page, "UIShop/zi.png", header);
    kit::add(page, getVIPLvLabel(vip.getLevel()), header.moved(-75, 0));
    const bool reached = player().getVipLv() >= vip.getLevel();
    kit::addPicture(page, reached ? "UIShop/yikaiqi.png" : "UIShop/weikaiqi.png", header.moved(80, 0));

    const Place middle(size.width / 2, size.height / 2 - 30, kAnchorMiddle);
    addPrivileges(kit::addStrips(page, "UIShop/vipzhezhao", kStrips, middle), vip);
    return page;
}

}  // namespace

bool VIPInforPage::init() {
    if (!Node::init()) return false;
    // Measured on the first strip alone, which takes all four to be of equal height.
    const Size strip = kit::makePicture("UIShop/vipditu_01.png")->getContentSize();
    const Size size{strip.width, strip.height * kStrips};
    PageView* pages = kit::add(this, PageView::create(), {kit::kDesignWidth / 2, 0, kAnchorMiddleBottom});
    pages->setContentSize(size);
    for (const VIPRes* vip : ResPool::getVIPResPool()->getAll()) pages->addPage(makePage(*vip));
    // Pages count from 0 and levels from 1, so level 3 opens page 2. A level beyond the last
    // record opens the last page. The pages have to be added before this, as their number is the
    // bound.
    pages->scrollToPage(std::min<int>(player().getVipLv(), static_cast<int>(pages->getPages().size())) - 1);

    for (const bool left : {true, false}) {
        Sprite* arrow =
            kit::addPicture(this, "UIShop/zhenrongjiemian_jiantou.png",
                            {left ? 0 : size.width, size.height / 2, left ? kAnchorMiddleLeft : kAnchorMiddleRight});
        // One arrow picture serves both sides, mirrored for the left.
        arrow->setFlippedX(left);
        kit::runLoop(arrow, kit::fadeOutAndIn(1));
    }
    return true;
}
