/*
 * Draws the face of a player's card from top to bottom on m_panel. setFriendsInfoView empties the
 * panel and runs the blocks in turn: identity, signature, lineup, buttons. Each block starts at
 * the height it is given and returns the height for the next, so a longer signature pushes down
 * what follows. Name and level come from the list entry, the other details from the card in
 * FriendInfoPool.
 */
#include "control/GameControl.h"
#include "framework/image/CutImage.h"
#include "model/friend/FriendInfoPool.h"
#include "stage/base/Log.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "stage/widget/Button.h"
#include "ui/common/layout/Builders.h"
#include "ui/friend/FriendParts.h"
#include "ui/friend/FriendsInfoView.h"

using namespace stage;
using kit::Place;

namespace {

constexpr float kFontSize = 24;
constexpr float kIdentityTop = 705;
constexpr int kMainCells = 5;
constexpr int kBenchCells = 3;
const std::string kCellPicture = "UITaskRes/tongyongxiaokuang3.png";

// The top for whatever comes under a node, in their parent's coordinates, where y grows upwards: a
// node whose lower edge is at 600 gives 590 for a gap of 10.
float below(const Node* node, float gap) {
    return node->getBoundingBox().getMinY() - gap;
}

Place centredAt(float top) {
    return Place::share(0.5, 0, kAnchorMiddleTop).moved(0, top);
}

// Without a hero the cell stays empty and takes no touches. A locked cell still shows its hero,
// but under the lock and without answering taps. The tap handler keeps the hero's id, not the
// pointer, which may not last as long as the cell.
void addCell(Node* strip, const Hero* hero, bool locked, const Place& place) {
    Button* cell = kit::addButton(strip, kCellPicture, kCellPicture, place);
    cell->setTouchEnabled(hero && !locked);
    if (hero) {
        if (Node* icon = friends::addHeroIcon(cell, hero->getResId(), hero->getQuality())) icon->setScale(0.7f);
        cell->onTap([heroId = hero->getItemId()] { GameControl::getControl()->switchToHeroProperty(heroId); });
    }
    if (locked) kit::addPicture(cell, "UIHeroRes/zhenrongjiemian_toumingsuo.png");
}

}  // namespace

void FriendsInfoView::setFriendsInfoView(FriendListInfo* entry) {
    // Held by a RefPtr, so the player stays valid for the card even after his list has dropped
    // him.
    m_entry = entry;
    // The panel itself stays, because the swipe listener was added to it once in addSwiping; a new
    // neighbour replaces just the contents.
    m_panel->removeAllChildren();
    kit::addCutImage(m_panel, CutImage::kFriendInfoPanel);
    kit::addPicture(m_panel, "UIFriendsRes/tiaotiwenzi_wanjiaxinxi.png", Place::inside(kAnchorMiddleTop).moved(0, -50));

    float top = kIdentityTop;
    if (entry) {
        const FriendInfo blank;
        const FriendInfo* card = FriendInfoPool::getPool()->getFriendInfo(entry->getFriendId());
        // When the pool has no card for this player, the blocks read a default one instead of a
        // null pointer. It is declared in this block so that it lives through all three calls.
        if (!card) card = &blank;
        // Runs from the inside out: identity first, then the signature, then the lineup.
        top = addLineup(*card, addSignature(*card, addIdentity(*card)));
    }
    addButtons(top);
}

float FriendsInfoView::addIdentity(const FriendInfo& card) {
    const float middle = m_panel->getContentSize().width / 2;
    Button* avatar = friends::addAvatar(m_panel, m_entry, {70, kIdentityTop, kAnchorTopLeft});
    // A swipe may begin on it.
    avatar->setTouchEnabled(false);
    const char* word = m_type == FriendInfo::kFriendTypeFriend ? "UIFriendsRes/anniuxiaowenzi_shanchu.png"
                                                               : "UIFriendsRes/anniuxiaowenzi_tianjia.png";
    kit::addGeneralButton(m_panel, 8, word, {middle + 140, kIdentityTop, kAnchorTopLeft}, [this] {
        ExBTNTouchEvent();
    })->setVisible(m_withActions);

    const std::pair<std::string, std::string> rows[] = {
        {m_entry->getName(), ""},
        {"工会: " + card.getUnionName(), ""},
        {format("等级: %u", m_entry->getLv()), format("称号: %u", card.getOffical())},
        {format("声望: %u", card.getPrestige()), format("战力: %u", card.getFightPower())},
    };
    // Both columns of a row share one top, and the left label alone sets the next: a label 30 high
    // in the first row puts the second at 705 - 30 - 10 = 665. The right labels therefore must not
    // be taller than the left ones.
    float top = kIdentityTop;
    for (const auto& [left, right] : rows) {
        if (!right.empty()) kit::addLabel(m_panel, right, kFontSize, {middle + 70, top, kAnchorTopLeft});
        top = below(
            kit::addLabel(m_panel, left, kFontSize, {avatar->getBoundingBox().getMaxX() + 10, top, kAnchorTopLeft}),
            10);
    }
    return top;
}

float FriendsInfoView::addSignature(const FriendInfo& card, float top) {
    const std::string rule = "UIFriendsRes/huafenxian.png";
    top = below(kit::addPicture(m_panel, rule, centredAt(top)), 10);
    Label* sign =
        kit::addParagraph(m_panel, card.getSign(), kFontSize, m_panel->getContentSize().width * 0.8f, centredAt(top));
    sign->setHorizontalAlignment(TextHAlignment::Center);
    return below(kit::addPicture(m_panel, rule, centredAt(below(sign, 10))), 20);
}

float FriendsInfoView::addLineup(const FriendInfo& card, float top) {
    top = below(kit::addLabel(m_panel, "出战阵容", 30, centredAt(top)), 20);
    Node* strip = kit::addPicture(m_panel, "UIFriendsRes/chuzhanzhengrongdilan.png", centredAt(top));
    const Size size = strip->getContentSize();
    // This picture is made just to measure the cell's width and is never added to the panel.
    const float cell = kit::makePicture(kCellPicture)->getContentSize().width;
    // Equal gaps between the cells and at both ends, cut to whole points. A strip 600 wide with
    // cells of 100 gives (600 - 500) / 6, cut to 16, and column 2 starts at 16 + 2 * 116 = 248.
    const float gap = std::trunc((size.width - kMainCells * cell) / (kMainCells + 1));
    const auto leftOf = [&](int column) { return gap + static_cast<float>(column) * (gap + cell); };

    for (int i = 0; i < kMainCells; ++i) {
        addCell(strip, card.getMasterHero(i), false, {leftOf(i), size.height / 2 + 15, kAnchorBottomLeft});
    }
    // Counted from the level of the player shown. With one open place, bench cell 0 is free and
    // cells 1 and 2 are locked.
    const int openPlaces = static_cast<int>(GameControl::getControl()->getMaxSlaveCount(m_entry->getLv()));
    for (int i = 0; i < kBenchCells; ++i) {
        // Shifted by one column, so the three bench cells stand under the middle three of the five
        // main cells.
        addCell(strip, card.getSlaveHero(i), i >= openPlaces, {leftOf(i + 1), size.height / 2 - 15, kAnchorTopLeft});
    }
    return below(strip, 40);
}

// Also called without a player, at the height where the identity would begin, so that the card can
// still be closed.
void FriendsInfoView::addButtons(float top) {
    kit::addGeneralButton(m_panel, 1, "UIButtonLabel/anniuwenzi_guanbi.png",
                          Place::share(0.5, 0, kAnchorTopRight).moved(-30, top), [this] { closeTouchEvent(); });
    kit::addGeneralButton(m_panel, 1, "UIFriendsRes/anniuwenzi_fasongxiaoxi.png",
                          Place::share(0.5, 0, kAnchorTopLeft).moved(30, top));
}
