/*
 * Joins owned items to their config records and assembles the node fragments from which the
 * equipment and weapon panes, rows and popups are built. The look-ups go from an id to an item and
 * then to its record, and a gap on the way gives an empty pair, so callers test one pointer. The
 * builders hang their nodes under the parent they are given, and several hand one back so that
 * callers can place or restyle against it. No state is kept here between calls: positions come
 * from the parent or from neighbours already placed, so the caller's order matters.
 */
#include "ui/equipment/EquipParts.h"

#include <algorithm>
#include <array>

#include "config/equip/EquRes.h"
#include "config/equip/EquResCfg.h"
#include "config/equip/SancRes.h"
#include "config/equip/SancResCfg.h"
#include "config/hero/HeroResCfg.h"
#include "control/game/Shortcuts.h"
#include "framework/image/CutImage.h"
#include "model/item/Equipment.h"
#include "model/item/Hero.h"
#include "ui/common/hero/HeroParts.h"
#include "ui/common/item/ItemLooks.h"

using namespace stage;
using namespace shortcuts;
using kit::Place;

namespace equip {
namespace {

// Indexed by the aptitude number, so the order of the pictures is part of the data.
constexpr std::array<const char*, kAptitudeCount> kAptitudeBadges{
    "UIEquipRes/putong.png", "UIEquipRes/liangpin.png", "UIEquipRes/youxiu.png",
    "UIEquipRes/jipin.png",  "UIEquipRes/juepin.png",
};
constexpr const char* kValuePlate = "UIEquipRes/zhenrongjiemian_xuanzegenghuanzhuangbei_shuzhikuang.png";
constexpr Color3 kHeadingColor{210, 125, 46};
constexpr Color3 kUnavailableColor{130, 130, 130};
constexpr int kPaneZOrder = 10;
constexpr int kEffectZOrder = 20;

}  // namespace

Piece lookUpPiece(uint32_t equId) {
    const Equipment* item = game().getEqu(equId);
    const EquRes* res = item ? game().getEquRes(item->getResId()) : nullptr;
    return res ? Piece{item, res} : Piece{};
}

std::vector<uint32_t> findWearable(const Hero& hero, EquipPos slot) {
    std::vector<uint32_t> pieces;
    for (int i = 0; i < player().getEquCount(); ++i) {
        const uint32_t id = player().getEquId(i);
        const auto [item, res] = lookUpPiece(id);
        // A null res stands for a missing item as well as a missing record, so this test also
        // guards the read of item below.
        if (!res || res->getType() != slot) continue;
        if (game().getEquResCfg()->isWearableAt(*res, item->getQuality(), hero.getLv())) pieces.push_back(id);
    }
    return pieces;
}

Weapon lookUpWeapon(uint32_t heroId) {
    const Hero* hero = game().getHero(heroId);
    const Sanctity* item = hero ? hero->getSanctity() : nullptr;
    const SancRes* res = item ? game().getSancRes(item->getResId()) : nullptr;
    return res ? Weapon{item, res} : Weapon{};
}

const std::string& getPropertyName(uint32_t property) {
    return game().getHeroResCfg()->getPropertyName(property);
}

std::string getAptitudeBadge(uint32_t aptitude) {
    return aptitude < kAptitudeBadges.size() ? kAptitudeBadges[aptitude] : "";
}

// The type is spelled out because both arguments of std::min must share one. A player at level 30
// with a cap of 40 gets 30, and one at level 50 gets 40.
uint32_t getLevelLimit(const Sanctity& weapon) {
    return std::min<uint32_t>(player().getPlayerLv(), game().getSancResCfg()->getMaxLv(weapon.getPeriod()));
}

uint32_t getWeaponAttribute(const SancRes& res, uint32_t slot, uint32_t lv, uint32_t period) {
    return game().getSancResCfg()->getUpgradeAttribute(res.getEffect(slot), lv, period);
}

Node* addPaneHolder(Node* content) {
    return kit::addGroup(content, Place(0, 135).z(kPaneZOrder));
}

void addTitleBar(Node* content, const std::string& picture, kit::TapHandler onBack) {
    Node* title = kit::addPicture(content, picture, {20, 956, kAnchorBottomLeft});
    kit::addBackButton(title, Place::inside(kAnchorMiddleRight).moved(-20, 0), std::move(onBack));
}

// Call this before placing anything that reads the pane's size, as EquipStrengthLayer does for its
// cost plates, because the pane takes its size from the picture added here.
void addPaneBackdrop(Node* pane) {
    pane->setContentSize(kit::addCutImage(pane, CutImage::kHalfPanel, {0, 0, kAnchorBottomLeft})->getContentSize());
}

Node* addFramedPiece(Node* parent, const EquRes& res, const Place& place) {
    return kit::addPictureStack(parent, {{kPieceFrame, false}, {res.getImageName(), true}}, place);
}

RZLabelPannel* addFigure(Node* parent, const std::string& caption, const std::string& number, const Place& place,
                         int gap) {
    RZLabelPannel* figure = RZLabelPannel::createWithString(caption);
    figure->setLabelNum(number, gap);
    return kit::add(parent, figure, place);
}

void setAvailable(Widget* button, bool available) {
    kit::setUsable(button, available);
    // White is set again on the way back, since the grey tint would otherwise outlast the disabled
    // state.
    button->setColor(available ? color::kWhite : kUnavailableColor);
}

void playBlockingEffect(Node* pane, SimpleEff::Kind kind, Vec2 position, float scale, std::function<void()> onEnd) {
    SimpleEff* effect = kit::add(pane, SimpleEff::create(kind), Place(position).z(kEffectZOrder));
    effect->setScale(scale);
    Node* blocker = kit::addTouchBlocker(pane, kEffectZOrder);
    // The handler holds the blocker as a plain pointer, so nothing else may remove the blocker
    // while the effect still runs.
    effect->setEffEndCallFun([blocker, onEnd = std::move(onEnd)](SimpleEff* ended) {
        blocker->removeFromParent();
        ended->removeFromParent();
        // This comes last so that the callback finds the effect and the blocker already taken out
        // of the pane; an empty callback is skipped.
        if (onEnd) onEnd();
    });
}

Node* addPieceButton(Node* body, const EquRes& res, const char* frame, kit::TapHandler onTap) {
    Node* button = kit::addButton(body, frame, frame, Place::inside(kAnchorMiddleLeft).moved(6, 0), std::move(onTap));
    kit::addArt(button, res.getImageName());
    return button;
}

RZPannelFrame* addRowValues(Node* body, const Piece& piece, uint32_t value, Vec2 left, float needLeft) {
    const EquResCfg& rules = *game().getEquResCfg();
    kit::addValuePanel(body, kit::getShortPropertyPicture(rules.getBasePro(piece.res->getType())),
                       std::to_string(value), {left, kAnchorMiddleLeft}, kValuePlate);
    return kit::addValuePanel(body, "UIEquipRes/zhenrongjiemian_xuanzegenghuanzhuangbei_dengjiyaoqiu.png",
                              std::to_string(rules.getQualityNeedLv(piece.item->getQuality())),
                              {needLeft, left.y, kAnchorMiddleLeft}, kValuePlate);
}

Node* addHeading(Node* panel, const std::string& text, Vec2 topLeft) {
    return kit::addLabel(panel, text, kHeadingSize, {topLeft, kAnchorTopLeft}, kHeadingColor);
}

void addSeparator(Node* panel, float y) {
    kit::addPicture(panel, "UIEquipRes/fengexian.png", Place::share(0.5, 0).moved(0, y));
}

Node* addProperty(Node* panel, uint32_t property, const std::string& value, Vec2 topLeft) {
    Node* picture = kit::addPicture(panel, kit::getPropertyPicture(property), {topLeft, kAnchorTopLeft});
    return kit::addLabel(panel, value, kTextSize, Place::rightOf(picture, 15));
}

void addDescription(Node* panel, const std::string& text, Vec2 topLeft) {
    const Node* heading = addHeading(panel, "装备描述", topLeft);
    // The text wraps at 70 percent of the panel's width, 420 in a panel 600 wide, and hangs from
    // the measured bottom of the heading, so the panel must have its size by now.
    kit::addParagraph(panel, text, kTextSize, panel->getContentSize().width * 0.7f,
                      {topLeft.x + 10, heading->getBoundingBox().getMinY() - 15, kAnchorTopLeft});
}

}  // namespace equip
