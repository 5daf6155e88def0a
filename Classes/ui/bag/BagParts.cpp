/*
 * Holds the lookups and row parts that several item lists build on. findPropsKind turns an id into
 * one common description, whichever resource pool it comes from, and the add functions place
 * icons, levels and values on a row that the caller has made.
 */
#include "ui/bag/BagParts.h"

#include "config/ResPool.h"
#include "config/drop/ConsumeRes.h"
#include "config/drop/GifBagRes.h"
#include "config/drop/PresentRes.h"
#include "config/equip/EquRes.h"
#include "control/game/Shortcuts.h"
#include "model/item/Equipment.h"
#include "model/pool/PropsPool.h"
#include "ui/common/item/BagFlow.h"
#include "ui/common/list/ListParts.h"
#include "ui/common/panel/RZPannelFrame.h"
#include "ui/equipment/EquipParts.h"

using namespace shortcuts;
using namespace stage;
using kit::Place;

namespace bag {

// Asks the pools in a fixed order, and the first hit decides. Gift bags and presents count as
// usable, a consumable just when its flag is 1.
std::optional<PropsKind> findPropsKind(uint32_t resId) {
    if (const ConsumeRes* res = ResPool::getConsumeResPool()->getRes(resId)) {
        return PropsKind{res->getName(), res->getImageName(), res->getDescription(), res->getIsBeUsed() == 1};
    }
    if (const GifBagRes* res = ResPool::getGifBagResPool()->getRes(resId)) {
        return PropsKind{res->getName(), res->getImage(), res->getDescription(), true};
    }
    if (const PresentRes* res = ResPool::getPresentResPool()->getRes(resId)) {
        return PropsKind{res->getName(), res->getImage(), res->getDescription(), true};
    }
    return std::nullopt;
}

int countProps(uint32_t typeOrResId) {
    const Props* props = PropsPool::getPropsPool()->getPropsInfo(typeOrResId);
    return props ? props->getCount() : 0;
}

Node* addRowIcon(Node* row, const std::string& image, kit::TapHandler onTap) {
    const Place place = Place::inside(kAnchorMiddleLeft).z(2);
    // The cast gives both branches one type, as a button and a picture are different classes. An
    // empty handler makes a plain picture.
    Node* frame = onTap ? static_cast<Node*>(kit::addButton(row, kItemFrame, kItemFrame, place, std::move(onTap)))
                        : kit::addPicture(row, kItemFrame, place);
    if (!image.empty()) kit::addArt(frame, image);
    return frame;
}

// Needs a piece whose item and resource are both set. The handler keeps the id by value, because
// the piece may no longer exist when the icon is tapped.
Node* addPieceIcon(Node* row, const equip::Piece& piece, float levelFontSize) {
    const uint32_t equId = piece.item->getItemId();
    Node* icon =
        addRowIcon(row, piece.res->getImageName(), [equId] { game().switchToEquPropertyInfo(0, equId, false, false); });
    kit::addLabel(icon, format("LV:%d", piece.item->getLv()), levelFontSize,
                  Place::inside(kAnchorBottomRight).moved(-10, 10))
        ->enableOutline({0, 0, 0, 200}, 2);
    return icon;
}

void addPieceValues(Node* row, const equip::Piece& piece, Vec2 left) {
    // Shows base and strengthening as one sum: 120 and 30 appear as 150. The second column starts
    // 177 to the right of the first.
    const uint32_t value = piece.item->getBaseValue() + piece.item->getStrongValue();
    equip::addRowValues(row, piece, value, left, left.x + 177)->setLabelStringColor(color::kGreen);
}

void addCarryPlate(Node* pane) {
    kit::addCountPlate(pane, format("%s  %u/%u", "携带数", BagFlow::getCarried(BagFlow::kItemBag),
                                    BagFlow::getCapacity(BagFlow::kItemBag)));
}

// Shrinks but does not enlarge: a label 200 wide with 150 to spare gets scale 0.75, in height too,
// and one of 150 or less stays as it is.
void fitWidth(Node* label, float width) {
    if (label->getContentSize().width > width) label->setScale(width / label->getContentSize().width);
}

}  // namespace bag
