/*
 * Lists the player's equipment page by page, with a row for each piece made by makeRow when
 * showPage asks for it. While building rows it remembers the first piece that can be forged, and
 * setLock uses that piece for the guide step that points at the forge button. The row buttons and
 * the guide both open the forge through buildTouchEvent, so the same unlock check applies to both.
 */
#include "ui/bag/EquipBackpack.h"

#include "config/equip/EquRes.h"
#include "control/game/Shortcuts.h"
#include "ui/bag/BagParts.h"
#include "ui/common/guide/GuideOverlay.h"
#include "ui/common/hero/HeroLookup.h"
#include "ui/common/list/ListRow.h"
#include "ui/equipment/EquipParts.h"
#include "ui/hall/FunctionGate.h"

using namespace shortcuts;
using namespace stage;
using kit::Place;

namespace {

constexpr uint32_t kLockForge = 4;
constexpr Vec2 kFirstForgeButton{620, 889};

void buildTouchEvent(uint32_t equId) {
    if (checkUnlocked(UnlockFunctionRes::kFunctionEquForge)) game().switchToEquipLayer(equId, 0, kTagNone);
}

}  // namespace

bool EquipBackpack::init() {
    if (!BackpackBase::init()) return false;
    // The count is set before the page plate and the first page are made. setLock comes last,
    // because it needs the count and the piece that makeRow has noted.
    setItemCount(player().getEquCount());
    initListVector();
    addPagePlate();
    bag::addCarryPlate(this);
    initListView(1);
    setLock();
    return true;
}

void EquipBackpack::initListView(int page) {
    showPage(page, {.size = {kit::kDesignWidth, bag::kListHeight}, .position = {0, 5}, .margin = 5},
             [this](int index) { return makeRow(player().getEquId(index), getPlaceOnPage(index)); });
}

Widget* EquipBackpack::makeRow(uint32_t equId, int place) {
    const equip::Piece piece = equip::lookUpPiece(equId);
    // A piece without a resource record gets no row; the code below relies on piece.res.
    if (!piece.res) return nullptr;

    ListRow* row = ListRow::create(bag::kRowPicture, place);
    Node* body = row->getBody();
    const float x = bag::addPieceIcon(body, piece, 20)->getContentSize().width + 20;
    const float middle = body->getContentSize().height / 2;
    kit::addLabel(body, piece.res->getName(), 20, {x, middle + 14, kAnchorBottomLeft}, bag::kNameColor);
    // Without a wearer in the hero table the caption is left out.
    if (const HeroRes* wearer = kit::lookUpHero(player().getEquHeroId(equId)).res) {
        kit::addLabel(body, "装备于" + wearer->getName(), 16, {x + 179, middle + 14, kAnchorBottomLeft},
                      color::kOrange);
    }
    bag::addPieceValues(body, piece, {x - 2, middle - 22});

    // Materials cannot be forged, so they get no button and are not noted for the guide.
    if (piece.res->getEquRace() != EquRes::kRaceMaterial) {
        kit::addGeneralButton(body, 2, "UIButtonLabel/anniuwenzi_dazao.png",
                              Place::inside(kAnchorMiddleRight).moved(-30, 0), [equId] { buildTouchEvent(equId); });
        // 0 stands for none found yet. Later rows and pages leave the first find in place.
        if (m_firstForgeable == 0) m_firstForgeable = equId;
    }
    return row;
}

void EquipBackpack::setLock() {
    if (game().getLockStep() != kLockForge || getItemCount() == 0) return;
    const GuideHole hole{.stencil = "UIGeneral/tongyonganniu2_N.png",
                         .position = kFirstForgeButton,
                         .hitSize = {100, 46},
                         .hitOffset = {0, 2},
                         .alphaThreshold = 0.7f};
    // The id is copied here, so the handler keeps it and does not need this view after the forge
    // has opened. The step is finished even when no piece was found or the forge is still locked,
    // so the guide does not wait on either.
    GuideOverlay::showLockHole(this, hole, [equId = m_firstForgeable] {
        if (game().getLockStep() == kLockForge && equId != 0) buildTouchEvent(equId);
        game().finishLockStep();
    });
}
