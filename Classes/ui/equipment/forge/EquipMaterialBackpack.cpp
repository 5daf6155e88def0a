/*
 * Lists candidate pieces page by page and keeps a set of ticked ids from which the count, the
 * experience total and the row covers are worked out. Candidates are turned from list positions
 * into ids once, at the start, and later steps use the ids. A tick goes through selectedEvent into
 * m_ticked, and flushItem then refreshes totals and covers. Since the ticks live in the set and
 * not in the rows, they survive a change of page. The confirm button reports the ids under this
 * list's own form tag.
 */
#include "ui/equipment/forge/EquipMaterialBackpack.h"

#include <algorithm>

#include "config/equip/EquRes.h"
#include "config/equip/EquResCfg.h"
#include "control/game/Shortcuts.h"
#include "model/item/Equipment.h"
#include "ui/common/hero/HeroParts.h"
#include "ui/common/list/ChoiceBar.h"
#include "ui/common/list/TickRow.h"
#include "ui/equipment/EquipParts.h"
#include "ui/equipment/forge/Feeding.h"

using namespace stage;
using namespace shortcuts;
using namespace equip;
using kit::Place;

namespace {

constexpr double kUpperLine = 3.0 / 5;
constexpr float kLowerLine = 4.0f / 15;
constexpr float kExpLeft = 320;
constexpr int kCoverZOrder = 50000;
constexpr Color3 kFullColor{240, 0, 0};

}  // namespace

bool EquipMaterialBackpack::init(uint32_t equId, const std::map<uint32_t, bool>& candidates) {
    const Equipment* target = game().getEqu(equId);
    if (!target || !BackpackBase::init()) return false;
    m_neededExp = feeding::getExpToPlayerLevel(*target);
    // Must precede setItemCount and the first page, which depend on the filled m_rows.
    takeCandidates(candidates);
    // Creates the total panels and sets m_listBottom, which initListView needs, so it can't come
    // after that call.
    addSummary();
    setTag(kTagEquipMaterialBackpack);
    setItemCount(static_cast<int>(m_rows.size()));
    initListVector();
    initListView(1);
    return true;
}

// Experience pieces come first, kind by kind, and then the others from the lowest up.
void EquipMaterialBackpack::takeCandidates(const std::map<uint32_t, bool>& candidates) {
    std::map<uint32_t, std::vector<uint32_t>> expPiecesByKind;
    std::vector<uint32_t> others;
    for (const auto& [position, chosen] : candidates) {
        const uint32_t id = player().getEquId(static_cast<int>(position));
        const Equipment* piece = lookUpPiece(id).item;
        if (!piece) continue;
        (feeding::isExpPiece(*piece) ? expPiecesByKind[piece->getResId()] : others).push_back(id);
        if (chosen) m_ticked.insert(id);
    }
    for (const uint32_t kind : EquResCfg::getExpEquResId()) {
        // Indexing a kind that has no pieces makes an empty entry, so nothing is copied for it.
        std::ranges::copy(expPiecesByKind[kind], std::back_inserter(m_rows));
    }
    // The map delivered positions in rising order, so reverse iteration lists positions 2, 5 and 8
    // as 8, 5 and 2.
    m_rows.insert(m_rows.end(), others.rbegin(), others.rend());
}

void EquipMaterialBackpack::addSummary() {
    ChoiceBar* bar = ChoiceBar::addTo(this);
    m_listBottom = bar->getHeight() + 2;
    m_countPanel = bar->addTotal("已选择装备:", 20, kHeadingSize);
    m_expPanel = bar->addTotal("获得经验:", kit::kDesignWidth * 0.4f, kHeadingSize);
    bar->addConfirmButton(kit::kDesignWidth - 20, [this] { btnTouchEvent(); })->setAnchorPoint(kAnchorMiddleRight);
}

void EquipMaterialBackpack::initListView(int page) {
    // The covers belong to rows of the page being replaced, so their pointers are dropped before
    // flushItem can reach them.
    m_covers.clear();
    showPage(page, {.size = {kit::kDesignWidth, 750}, .position = {0, m_listBottom}, .margin = 5},
             [this](int index) { return makeRow(m_rows[static_cast<size_t>(index)], getPlaceOnPage(index)); });
    flushItem();
}

Widget* EquipMaterialBackpack::makeRow(uint32_t equId, int place) {
    const Piece piece = lookUpPiece(equId);
    if (!piece.res) return nullptr;
    const auto [row, body, box] = kit::makeTickRow(
        "UICommonFile/tongyonglang_N.png", "UICommonFile/tongyonglang_S.png", place, m_ticked.contains(equId),
        [this, equId](bool ticked) { selectedEvent(equId, ticked); }, Place::inside(kAnchorMiddleRight).moved(-30, 0));

    Node* head = addPieceButton(body, *piece.res, kItemFrame, [equId] { headTouchEvent(equId); });
    kit::addLabel(head, format("LV:%d", piece.item->getLv()), kRowTextSize,
                  Place::inside(kAnchorBottomRight).moved(-10, 10))
        ->enableOutline({color::kBlack, 255}, 2);

    const float textLeft = head->getBoundingBox().getMaxX() + 15;
    const Place upperLine = Place::share(0, kUpperLine, kAnchorMiddleLeft);
    kit::addLabel(body, piece.res->getName(), kRowTextSize, upperLine.moved(textLeft, 0), kRowNameColor);
    kit::addValuePanel(body, "UIHeroRes/shengjijiemian_xuanzetunshiyingxiong_jingyan.png",
                       std::to_string(feeding::getTotalExp({equId})), upperLine.moved(kExpLeft, 0), "");
    addRowValues(body, piece, piece.item->getBaseValue(), {textLeft, body->getContentSize().height * kLowerLine},
                 kExpLeft);

    addCover(body, equId);
    return row;
}

void EquipMaterialBackpack::addCover(Node* body, uint32_t equId) {
    Widget* cover = kit::addTapArea(body, body->getContentSize(), Place().z(kCoverZOrder), {});
    kit::addPicture(cover, "UIHeroRes/tongyongzhezhao1.png");
    kit::addLabel(cover, "经验已满", kRowTextSize, Place::share(0, kUpperLine, kAnchorMiddleLeft).moved(480, 0),
                  kFullColor);
    m_covers[equId] = cover;
}

void EquipMaterialBackpack::flushItem() {
    const uint32_t exp = feeding::getTotalExp(getTicked());
    m_countPanel->setLabelNum(std::to_string(m_ticked.size()), kNumberGap);
    m_expPanel->setLabelNum(std::to_string(exp), kNumberGap);
    // With 500 needed and ticked pieces worth 300 and 200, the unticked rows are covered while
    // those two stay open to be unticked. When no experience is needed, 0 >= 0 holds and the rows
    // are covered from the start.
    for (const auto& [equId, cover] : m_covers) cover->setVisible(exp >= m_neededExp && !m_ticked.contains(equId));
}

void EquipMaterialBackpack::selectedEvent(uint32_t equId, bool ticked) {
    kit::setTicked(m_ticked, equId, ticked);
    flushItem();
}

void EquipMaterialBackpack::btnTouchEvent() const {
    const std::vector<uint32_t> ticked = getTicked();
    // The pointer leads to a local vector, so a receiver that wants to keep the ids must copy them
    // before this call returns. An empty choice is reported as well.
    game().updateForForm(kTagEquipMaterialBackpack, 0, kFormResult, 0, &ticked);
}

void EquipMaterialBackpack::headTouchEvent(uint32_t equId) {
    game().switchToEquPropertyInfo(0, equId, false, true);
}
