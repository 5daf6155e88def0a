/*
 * Lists the pieces that can be sold and keeps the ticked ones by id, apart from the rows, so that
 * rows can be rebuilt at will. Any change of ticks or of the list ends in showSummary, which
 * recomputes count and gold from that set. A sale goes from the confirm button, through a question
 * if a better piece is among the ticked ones, to the server. EquipSellLayer passes the player's
 * answer and the server's reply back in.
 */
#include "ui/bag/EquipSellBackpack.h"

#include <algorithm>

#include "config/equip/EquRes.h"
#include "config/equip/EquResCfg.h"
#include "control/game/Shortcuts.h"
#include "model/pool/EquPool.h"
#include "ui/bag/BagParts.h"
#include "ui/common/list/ChoiceBar.h"
#include "ui/common/list/TickRow.h"
#include "ui/common/panel/RZPannelFrame.h"
#include "ui/equipment/EquipParts.h"

using namespace shortcuts;
using namespace stage;
using kit::Place;

namespace {

// The lowest quality that makes a sale ask for confirmation: 1 is sold at once, 2 is asked about.
constexpr uint32_t kFirstGoodQuality = 2;

// A piece that is no longer found counts as 0, so a stale id cannot break the total.
uint32_t priceOf(uint32_t equId) {
    const Equipment* piece = game().getEqu(equId);
    return piece ? game().getEquResCfg()->getGoldSell(piece) : 0;
}

bool isGood(uint32_t equId) {
    const Equipment* piece = game().getEqu(equId);
    return piece && piece->getQuality() >= kFirstGoodQuality;
}

void addPrice(Node* row, uint32_t gold, const Place& place) {
    RZPannelFrame* panel = RZPannelFrame::createWithFiles("UIProps/jinqian.png", 20);
    panel->setLabelFontSize(24);
    panel->setLabelString(std::to_string(gold));
    kit::add(row, panel, place);
}

}  // namespace

bool EquipSellBackpack::init() {
    if (!BackpackBase::init()) return false;
    // Has to come before refresh(), which ends by writing to the two labels made here.
    addSummary();
    refresh();
    return true;
}

void EquipSellBackpack::addSummary() {
    ChoiceBar* bar = ChoiceBar::addTo(this, {2, 0});
    addPagePlate(bar->getHeight());
    m_countLabel = kit::addLabel(bar, "已选择数量: 0", 24, Place::inside(kAnchorMiddleLeft).moved(30, -2));
    m_goldLabel = kit::addLabel(bar, "", 24, Place::rightOf(m_countLabel, 60));
    bar->addConfirmButton(Place::inside(kAnchorMiddleRight).moved(-22, 0), [this] { sellTouchEvent(); });
}

void EquipSellBackpack::showSummary() {
    m_countLabel->setString("已选择数量: " + std::to_string(m_selection.size()));
    m_goldLabel->setString("获得金币: " + std::to_string(getGoldTotal()));
}

// Leaves out protected pieces and those that a hero wears. The player's ids end at the first 0.
void EquipSellBackpack::refresh() {
    m_sellable.clear();
    for (int i = 0; const uint32_t equId = player().getEquId(i); ++i) {
        const Equipment* piece = equip::lookUpPiece(equId).item;
        if (piece && !piece->isProtected() && player().getEquHeroId(equId) == 0) m_sellable.push_back(equId);
    }
    // Must precede the refill and the summary: rows take their tick from m_selection, and a
    // vanished piece would otherwise still be counted and sent.
    std::erase_if(m_selection, [this](uint32_t equId) { return std::ranges::count(m_sellable, equId) == 0; });

    setItemCount(static_cast<int>(m_sellable.size()));
    refill();
    showSummary();
}

// Each page runs backwards, which puts its cheapest pieces at the top.
void EquipSellBackpack::initListView(int page) {
    showPage(page, {.size = {kit::kDesignWidth, 760}, .position = {0, 65}, .margin = 5}, [this](int index) {
        const int place = getPlaceOnPage(index);
        // One past the page's last piece, cut off at the end of the list. With 10 to a page and 23
        // pieces, the third page starts at 20 and ends at 23, so places 0, 1 and 2 show pieces 22,
        // 21 and 20.
        const int end = std::min(index - place + kItemsPerPage, getItemCount());
        return makeRow(m_sellable[static_cast<size_t>(end - 1 - place)], place);
    });
}

Widget* EquipSellBackpack::makeRow(uint32_t equId, int place) {
    const equip::Piece piece = equip::lookUpPiece(equId);
    if (!piece.res) return nullptr;

    const auto [row, body, box] = kit::makeTickRow(
        bag::kRowPicture, "UIGeneral/tongyonglang_S.png", place, m_selection.contains(equId),
        [this, equId](bool ticked) { selectedEvent(equId, ticked); }, Place::inside(kAnchorMiddleRight).moved(-30, 0));
    const float x = bag::addPieceIcon(body, piece, 16)->getContentSize().width + 20;
    const float middle = body->getContentSize().height / 2;
    kit::addLabel(body, piece.res->getName(), 20, {x, middle + 25, kAnchorMiddleLeft}, bag::kNameColor);
    addPrice(body, priceOf(equId), {x + 280, middle + 25, kAnchorMiddleLeft});
    bag::addPieceValues(body, piece, {x - 2, middle - 24});
    return row;
}

// Only the summary is redrawn, as the rows themselves do not depend on the total.
void EquipSellBackpack::selectedEvent(uint32_t equId, bool selected) {
    kit::setTicked(m_selection, equId, selected);
    showSummary();
}

uint32_t EquipSellBackpack::getGoldTotal() const {
    uint32_t total = 0;
    for (const uint32_t equId : m_selection) total += priceOf(equId);
    return total;
}

void EquipSellBackpack::sellTouchEvent() const {
    // A total of 0 covers an empty selection as well as one whose pieces fetch nothing.
    if (getGoldTotal() == 0) return game().loadMsgNotify(MsgNotify::kOk, "请选择出售装备", kMsgNoEquipChosen);
    if (std::ranges::none_of(m_selection, isGood)) return sendSellMsg();
    game().loadMsgNotify(MsgNotify::kOkCancel, "将出售的装备中含超出绿色品质的装备，请确认是否出售", kMsgSellGoodEquip);
}

// Reached directly from the confirm button for plain pieces, or from EquipSellLayer once the
// player has agreed to sell better ones.
void EquipSellBackpack::sendSellMsg() const {
    game().sellEquipment(m_selection);
}

void EquipSellBackpack::removeEquip(uint32_t coinSum) {
    // Taken before the loop, since priceOf() gives 0 for a piece that has been deleted.
    const uint32_t gold = getGoldTotal();
    player().setCoinSum(coinSum);
    for (const uint32_t equId : m_selection) {
        player().deleteEqu(equId);
        EquPool::getEquPool()->deletEqu(equId);
    }
    log("coin = %u", player().getCoinSum());
    // The rows are not rebuilt here; EquipSellLayer opens the screen anew when this notice is
    // confirmed.
    game().loadMsgNotify(MsgNotify::kOk, "装备出售成功，获得" + std::to_string(gold) + "金币", kMsgEquipSold);
}
