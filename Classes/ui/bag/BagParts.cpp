#include "ui/bag/BagParts.h"

#include "config/ResPool.h"
#include "config/drop/ConsumeRes.h"
#include "config/drop/GifBagRes.h"
#include "config/drop/PresentRes.h"
#include "config/equip/EquRes.h"
#include "config/equip/EquResCfg.h"
#include "control/game/Shortcuts.h"
#include "model/item/Equipment.h"
#include "model/pool/PropsPool.h"
#include "ui/common/hero/HeroParts.h"
#include "ui/common/item/BagFlow.h"
#include "ui/common/item/ItemLooks.h"
#include "ui/common/list/ListParts.h"

using namespace shortcuts;
using namespace stage;
using kit::Place;

namespace bag {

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

Piece findPiece(uint32_t equId) {
    const Equipment* equ = game().getEqu(equId);
    const EquRes* res = equ ? game().getEquRes(equ->getResId()) : nullptr;
    return res ? Piece{equ, res} : Piece{};
}

Node* addRowIcon(Node* row, const std::string& image, kit::TapHandler onTap) {
    const Place place = Place::inside(kAnchorMiddleLeft).z(2);
    Node* frame = onTap ? static_cast<Node*>(kit::addButton(row, kItemFrame, kItemFrame, place, std::move(onTap)))
                        : kit::addPicture(row, kItemFrame, place);
    if (!image.empty()) kit::addArt(frame, image);
    return frame;
}

Node* addPieceIcon(Node* row, const Piece& piece, float levelFontSize) {
    const uint32_t equId = piece.equ->getItemId();
    Node* icon =
        addRowIcon(row, piece.res->getImageName(), [equId] { game().switchToEquPropertyInfo(0, equId, false, false); });
    kit::addLabel(icon, format("LV:%d", piece.equ->getLv()), levelFontSize,
                  Place::inside(kAnchorBottomRight).moved(-10, 10))
        ->enableOutline({0, 0, 0, 200}, 2);
    return icon;
}

void addPieceValues(Node* row, const Piece& piece, const Place& place) {
    constexpr const char* kPlate = "UIEquipRes/zhenrongjiemian_xuanzegenghuanzhuangbei_shuzhikuang.png";
    const EquResCfg& rules = *game().getEquResCfg();
    kit::addValuePanel(row, kit::getShortPropertyPicture(rules.getBasePro(piece.res->getType())),
                       std::to_string(piece.equ->getBaseValue() + piece.equ->getStrongValue()), place, kPlate);
    kit::addValuePanel(row, "UIEquipRes/zhenrongjiemian_xuanzegenghuanzhuangbei_dengjiyaoqiu.png",
                       std::to_string(rules.getQualityNeedLv(piece.equ->getQuality())), place.moved(177, 0), kPlate)
        ->setLabelStringColor(color::kGreen);
}

void addCarryPlate(Node* pane) {
    kit::addCountPlate(pane, format("%s  %u/%u", "携带数", BagFlow::getCarried(BagFlow::kItemBag),
                                    BagFlow::getCapacity(BagFlow::kItemBag)));
}

Node* addStrips(Node* parent, const char* stem, int count, const Place& place) {
    Node* picture = kit::addGroup(parent, place);
    for (int number = 1; number <= count; ++number) {
        Node* strip = kit::addPicture(picture, format("%s_%02d.png", stem, number), {0, 0, kAnchorBottomLeft});
        const Size size = strip->getContentSize();
        strip->setPositionY(size.height * static_cast<float>(count - number));
        picture->setContentSize({size.width, size.height * static_cast<float>(count)});
    }
    return picture;
}

void fitWidth(Node* label, float width) {
    if (label->getContentSize().width > width) label->setScale(width / label->getContentSize().width);
}

}  // namespace bag
