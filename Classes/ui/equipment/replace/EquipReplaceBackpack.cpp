/*
 * Turns a list of equipment ids into pages of rows and reports the row whose button is pressed.
 * Each change of the list goes through showCandidates, which sets the count and refills, while
 * initListView builds the rows of one page. Putting the piece on is left to EquipReplaceLayer,
 * which hears the form sent from here.
 */
#include "ui/equipment/replace/EquipReplaceBackpack.h"

#include "config/equip/EquRes.h"
#include "control/game/Shortcuts.h"
#include "model/item/Equipment.h"
#include "ui/common/Resync.h"
#include "ui/common/hero/HeroLookup.h"
#include "ui/common/list/ListRow.h"
#include "ui/equipment/EquipParts.h"

using namespace stage;
using namespace shortcuts;
using namespace equip;
using kit::Place;

namespace {

constexpr Color3 kLevelColor{255, 241, 46};
// The two text lines of a row, as heights within its body.
constexpr float kUpperLine = 90;
constexpr float kLowerLine = 40;
constexpr float kNeedLeft = 315;

}  // namespace

bool EquipReplaceBackpack::init(const std::vector<uint32_t>& candidates) {
    if (!BackpackBase::init()) return false;
    m_candidates = candidates;
    showCandidates();
    return true;
}

void EquipReplaceBackpack::refresh() {
    kit::dropGone(m_candidates, &GMPlayer::ownsEqu);
    showCandidates();
}

void EquipReplaceBackpack::showFetched(std::vector<uint32_t> candidates) {
    m_candidates = std::move(candidates);
    showCandidates();
}

void EquipReplaceBackpack::showCandidates() {
    // initListView indexes m_candidates without a check, so the count must match the list before a
    // page is filled.
    setItemCount(static_cast<int>(m_candidates.size()));
    refill();
}

void EquipReplaceBackpack::initListView(int page) {
    bool ended = false;
    showPage(page, {.size = {kit::kDesignWidth, 820}, .margin = 5}, [&](int index) {
        const uint32_t equId = m_candidates[static_cast<size_t>(index)];
        // An id of 0 ends the page: with 7, 0, 9 the row for 7 is made, and neither 0 nor the 9
        // asked for after it gets one. The flag is local, so each page starts afresh.
        ended = ended || equId == 0;
        return ended ? nullptr : makeRow(equId, getPlaceOnPage(index));
    });
}

Widget* EquipReplaceBackpack::makeRow(uint32_t equId, int place) {
    const Piece piece = lookUpPiece(equId);
    // A piece that cannot be looked up gets no row.
    if (!piece.res) return nullptr;
    ListRow* row = ListRow::create("UIGeneral/tongyonglang_N.png", place);
    Node* body = row->getBody();

    Node* head = addPieceButton(body, *piece.res, kPieceFrame, [equId] { headButtonTouchEvent(equId); });
    const float textLeft = head->getBoundingBox().getMaxX() + 15;
    Node* level = kit::addLabel(body, format("LV:%d", piece.item->getLv()), kRowTextSize,
                                {textLeft, kUpperLine, kAnchorMiddleLeft}, kLevelColor);
    // Each label is placed from the one before it, so a wider level text pushes the name and the
    // wearer to the right.
    Node* name = kit::addLabel(body, piece.res->getName(), kRowTextSize, Place::rightOf(level, 15), kRowNameColor);
    if (const HeroRes* wearer = kit::lookUpHero(player().getEquHeroId(equId)).res) {
        kit::addLabel(body, "装备于:" + wearer->getName(), 16, Place::rightOf(name, 20), color::kOrange);
    }
    // The value shown is the sum of base and strengthening: 120 and 30 appear as 150.
    addRowValues(body, piece, piece.item->getBaseValue() + piece.item->getStrongValue(), {textLeft, kLowerLine},
                 kNeedLeft);
    kit::addGeneralButton(body, 1, "UIButtonLabel/anniuwenzi_zhuangbei.png",
                          Place::inside(kAnchorMiddleRight).moved(-15, 0), [equId] { equButtonTouchEvent(equId); });
    return row;
}

void EquipReplaceBackpack::headButtonTouchEvent(uint32_t equId) {
    game().switchToEquPropertyInfo(0, equId, false, false);
}

// Only announces the choice. EquipReplaceLayer::updateForm matches this tag and form type,
// remembers the id and sends the request, so all three must agree with it.
void EquipReplaceBackpack::equButtonTouchEvent(uint32_t equId) {
    game().updateForForm(kTagEquipReplaceBackpack, 0, kFormResult, equId);
}
