/*
 * Shows the player's VIP level and his progress to the next one in a fixed panel, with an
 * exchangeable view below it. The view is either the list of offers or the pages of privileges,
 * and the stored VIP tab decides which comes first. The panel's two buttons switch between them
 * through showView(), which also changes the title and leaves visible only the button to the other
 * view.
 */
#include "ui/shop/recharge/RechargeLayer.h"

#include "config/ResPool.h"
#include "config/shop/VIPRes.h"
#include "control/game/Shortcuts.h"
#include "model/progress/LayerStatus.h"
#include "ui/common/layout/Builders.h"
#include "ui/shop/recharge/RechargeList.h"
#include "ui/shop/recharge/VIPInforPage.h"

using namespace shortcuts;
using namespace stage;
using kit::Place;

namespace {

constexpr float kTitleBottom = 960;
constexpr float kBadgeLeft = 130;
constexpr float kFontSize = 26;

// Writes the level digit by digit from a strip of ten equal glyphs that begins with 0. With a
// strip 200 wide each glyph takes 20, so a 7 is cut out from 140 on. Level 12 gives two sprites,
// the second one glyph width further right.
void addLevelDigits(Node* panel, uint32_t level, Vec2 first) {
    for (const char digit : std::to_string(level)) {
        Sprite* glyph = kit::addPicture(panel, "UIShop/shangchengchongzhijiemian_shuzhi.png", first);
        const Size strip = glyph->getContentSize();
        const float width = strip.width / 10;
        glyph->setTextureRect({width * static_cast<float>(digit - '0'), 0, width, strip.height});
        first.x += width;
    }
}

Node* addProgress(Node* panel, uint32_t exp, uint32_t needed, bool full, const Place& place) {
    Node* track = kit::addPicture(panel, "UIShop/shangchengchongzhijiemian_jindutiao_D.png", place);
    // The comparison also covers a needed amount of 0, which any exp reaches, so the division
    // never has a zero below it. With 150 of 600 the share is 0.25 and the bar stands at 25.
    const float share = full || exp >= needed ? 1 : static_cast<float>(exp) / static_cast<float>(needed);
    kit::addBar(track, "UIShop/shangchengchongzhijiemian_jindutiao_N.png", 100 * share);
    // The glow marks the end of the filled part, so an empty or a full bar has none.
    if (share > 0 && share < 1) {
        kit::addPicture(track, "UIShop/shangchengchongzhijiemian_jindutiaoguangidan.png", Place::share(share, 0.5));
    }
    kit::addLabel(track, format("%u/%u", exp, needed), kFontSize)->enableOutline({0, 0, 0, 200}, 2);
    return track;
}

}  // namespace

bool RechargeLayer::init(uint32_t returnTag) {
    if (!RZDrawLayer::init()) return false;
    // The title comes first because the panel is placed below it and showView() changes its
    // picture.
    m_titleSprite =
        kit::addPicture(getContentNode(), "UIGeneral/tongyongbiaotilan.png", {0, kTitleBottom, kAnchorBottomLeft});
    kit::addButton(m_titleSprite, "UIGeneral/tongyongfanhui_N.png", "UIGeneral/tongyongfanhui_S.png",
                   Place::inside(kAnchorTopRight).moved(0, 2), [returnTag] { game().removeRechargeLayer(returnTag); });
    // The panel creates both switch buttons, which showView() uses, so it has to be built before
    // the first view.
    addVipPanel();
    LayerStatus::getInstance()->getVIPStat() == LayerStatus::kVIPTabRecharge ? toListView() : toPageView();
    return true;
}

void RechargeLayer::addVipPanel() {
    Node* panel = kit::addPicture(getContentNode(), "UIShop/shangchengchongzhijiemian_hongselan.png",
                                  Place::below(m_titleSprite, -7));
    const Rect badge = kit::addPicture(panel, "UIShop/shangchengchongzhijiemian_vipdengji.png",
                                       Place::inside(kAnchorTopLeft).moved(kBadgeLeft, -12))
                           ->getBoundingBox();
    const Vec2 digits{badge.getMaxX() + 30, badge.center().y};
    const uint32_t level = player().getVipLv();
    addLevelDigits(panel, level, digits);

    // The records begin with level 1, so the player's level is the position of the next one.
    const auto levels = ResPool::getVIPResPool()->getAll();
    // With three records, level 0 reads the first, which is level 1, and level 2 reads the third.
    // Level 3 equals the size and has no next record, so the last one supplies the amount and the
    // bar is drawn full.
    const bool atTop = level >= levels.size();
    const uint32_t needed = levels.empty() ? 0 : (atTop ? levels.back() : levels[level])->getRechargeNum();
    const uint32_t exp = player().getVIPExp();
    const Node* bar = addProgress(panel, exp, needed, atTop, {digits.x + 120, digits.y, kAnchorMiddleLeft});

    const float y = digits.y - 50;
    if (!atTop) {
        // The amounts are unsigned. Taking off no more than needed gives 0 when exp is already
        // past it, where a plain subtraction would wrap to a huge number.
        kit::addLabel(panel, format("再充值%u钻石即可成为VIP%u", needed - std::min(needed, exp), level + 1), kFontSize,
                      {kBadgeLeft, y, kAnchorMiddleLeft}, color::kYellow);
    }
    // Both buttons share this place, which works because showView() makes exactly one of them
    // visible.
    const Place place(bar->getBoundingBox().center().x, y, kAnchorMiddleLeft);
    m_checkButton =
        kit::addButton(panel, "UIShop/shangchengzhongzhijiemian_chakantequan_N.png",
                       "UIShop/shangchengzhongzhijiemian_chakantequan_S.png", place, [this] { toPageView(); });
    m_rechargeButton =
        kit::addButton(panel, "UIShop/chongzhi_N.png", "UIShop/chongzhi_S.png", place, [this] { toListView(); });
}

void RechargeLayer::toListView() {
    showView(RechargeList::create(), 143, "UIShop/shangchengchongzhijiemian_biaoti.png", true);
}

void RechargeLayer::toPageView() {
    showView(VIPInforPage::create(), 135, "UIShop/viptequanbiaoqian.png", false);
}

void RechargeLayer::showView(Node* view, float y, const char* title, bool offers) {
    // The old view goes before the new one is added, so m_view is the only one in the content
    // node.
    getContentNode()->removeChild(m_view);
    m_view = kit::add(getContentNode(), view, {0, y});
    m_checkButton->setVisible(offers);
    m_rechargeButton->setVisible(!offers);
    kit::setPicture(m_titleSprite, title);
}
