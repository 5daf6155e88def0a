/*
 * Lays out one weapon's name, level, form, properties and description in a popup, with buttons
 * that depend on whose hero it is. init looks the weapon up once and hands it to the building
 * methods, which place most parts relative to the measured boxes of those made before, so their
 * order matters. Nothing is refreshed later; the popup either closes or gives way to the weapon
 * screen through openWeaponScreen.
 */
#include "ui/equipment/weapon/WeaponPropertyInfo.h"

#include "config/equip/SancRes.h"
#include "config/equip/SancResCfg.h"
#include "control/game/Shortcuts.h"
#include "framework/image/CutImage.h"
#include "model/item/Sanctity.h"
#include "ui/common/effect/SancAni.h"
#include "ui/equipment/EquipParts.h"
#include "ui/equipment/weapon/SancButtonBar.h"
#include "ui/hall/FunctionGate.h"

using namespace stage;
using namespace shortcuts;
using namespace equip;
using kit::Place;

namespace {

constexpr float kLeft = 65;
constexpr float kColumnStep = 260;
constexpr float kRowStep = 45;
constexpr float kButtonsBottom = 50;
// Small enough to end before the next column.
constexpr float kInactiveSize = 18;
constexpr Color3 kInactiveColor{151, 150, 154};

// In a grid of two columns.
Vec2 getCell(uint32_t index, float top) {
    // Even indexes go left and odd ones right. Index 3 lands at x = 65 + 260 = 325, one row (45)
    // below top.
    return {kLeft + kColumnStep * static_cast<float>(index % 2), top - kRowStep * static_cast<float>(index / 2)};
}

}  // namespace

bool WeaponPropertyInfo::init(uint32_t heroId) {
    const Weapon weapon = lookUpWeapon(heroId);
    // The weapon is tested before the base class is set up, so a hero without one makes create
    // fail with nothing built.
    if (!weapon.res || !RZDrawLayer::init()) return false;
    // Must be set before addButtons, which reads it to tell whose hero this is.
    m_heroId = heroId;
    kit::addTouchBlocker(getContentNode());
    Node* panel = kit::addCutImage(getContentNode(), CutImage::kCommonPanel, kit::kDesignCenter);
    kit::addPicture(panel, "UITitleLabel/wenzi_wuqixinxi.png", Place::inside(kAnchorMiddleTop).moved(0, -30));
    kit::addCloseButton(panel, Place::share(0.905, 0.919), [this] { closeTouchEvent(); });
    addButtons(panel);
    // Lowered to clear the panel's title band.
    m_infoNode = kit::addGroup(panel, {0, -25}, panel->getContentSize());
    initInfoLayer(weapon);
    return true;
}

void WeaponPropertyInfo::initInfoLayer(const Weapon& weapon) {
    addHeader(weapon);
    addSeparator(m_infoNode, 555);
    addProperties(weapon);
    addSeparator(m_infoNode, 280);
    addDescription(m_infoNode, weapon.res->getDescription(), {kLeft, 265});
}

void WeaponPropertyInfo::addHeader(const Weapon& weapon) {
    const SancPeriod period = weapon.item->getPeriod();
    Node* frame = kit::addPicture(m_infoNode, kPieceFrame, {kLeft, 570, kAnchorBottomLeft});
    kit::add(frame, SancAni::create(period));

    // Measured from the frame, so the texts keep their gap of 30 if the picture's width changes.
    const float left = frame->getBoundingBox().getMaxX() + 30;
    Node* level = kit::addLabel(m_infoNode, format("等级: %u/%u", weapon.item->getLv(), getLevelLimit(*weapon.item)),
                                kTextSize, {left, 585, kAnchorBottomLeft});
    kit::addLabel(m_infoNode, "型态: " + game().getSancResCfg()->getPeriodName(period), kTextSize,
                  Place::rightOf(level, 40));
    // Stands above the level line, whose measured top it needs; hence the level is made first
    // although it is read second.
    Node* name = kit::addLabel(m_infoNode, weapon.res->getName(), kHeadingSize,
                               {left, level->getBoundingBox().getMaxY() + 30, kAnchorBottomLeft}, kNameColor);
    kit::addLabel(m_infoNode, "不可卸下", kTextSize, Place::rightOf(name, 105), color::kRed);
}

void WeaponPropertyInfo::addProperties(const Weapon& weapon) {
    const SancPeriod period = weapon.item->getPeriod();
    // addHeading returns the label, and the cells start 15 below its lower edge.
    const float baseTop = addHeading(m_infoNode, "基础属性", {kLeft, 535})->getBoundingBox().getMinY() - 15;
    for (uint32_t slot = 0; slot < SancRes::kBasePropertyCount; ++slot) {
        const uint32_t value = getWeaponAttribute(*weapon.res, slot, weapon.item->getLv(), period);
        addProperty(m_infoNode, weapon.res->getProperty(slot), format("+%u", value), getCell(slot, baseTop));
    }

    // One row step below the first base row, which leaves room for a single row of two base cells
    // between the headings.
    const float extraTop =
        addHeading(m_infoNode, "附加属性", {kLeft, baseTop - kRowStep})->getBoundingBox().getMinY() - 15;
    // Each form brings one extra property, listed whether or not it has been reached. With period
    // 1, forms 0 and 1 count as active and those from 2 on get the grey note. Unlike the base
    // values, these do not depend on the weapon's level.
    for (uint32_t form = 0; form < kSancPeriodCount; ++form) {
        Node* value = addProperty(m_infoNode, weapon.res->getAdditionPro(form),
                                  format("+%u", weapon.res->getAdditionValue(form)), getCell(form, extraTop));
        if (form > period)
            kit::addLabel(m_infoNode, "(未激活)", kInactiveSize, Place::rightOf(value, 5), kInactiveColor);
    }
}

void WeaponPropertyInfo::addButtons(Node* panel) {
    // A hero that is not the player's own gets a lone close button, so the upgrade and evolution
    // screens can't be reached from here.
    if (HeroIdCfg::getHeroIdType(m_heroId) != HeroIdCfg::kHeroIdOwn) {
        kit::addGeneralButton(panel, 1, "UIButtonLabel/anniuwenzi_guanbi.png", {240, kButtonsBottom, kAnchorBottomLeft},
                              [this] { closeTouchEvent(); });
        return;
    }
    Node* upgrade = kit::addGeneralButton(panel, 1, "UIButtonLabel/anniuwenzi_shengji.png",
                                          {115, kButtonsBottom, kAnchorBottomLeft}, [this] { upgradeTouchEvent(); });
    kit::addGeneralButton(panel, 1, "UIButtonLabel/anniuwenzi_jinjie.png", Place::rightOf(upgrade, 100),
                          [this] { evoluteTouchEvent(); });
}

void WeaponPropertyInfo::closeTouchEvent() {
    game().closeCoveredPopup(this);
}

void WeaponPropertyInfo::upgradeTouchEvent() const {
    openWeaponScreen(UnlockFunctionRes::kFunctionSancUpgrade, SancButtonBar::kTabUpgrade);
}

void WeaponPropertyInfo::evoluteTouchEvent() const {
    openWeaponScreen(UnlockFunctionRes::kFunctionSancEvolve, SancButtonBar::kTabEvolution);
}

// The cover stays, and the weapon screen takes it away when it closes.
void WeaponPropertyInfo::openWeaponScreen(UnlockFunctionRes::FunctionType function, int tab) const {
    // While the function is locked the popup stays open and nothing else happens here.
    if (!checkUnlocked(function)) return;
    // Copied first because removing the layer can destroy this object, after which m_heroId must
    // not be read.
    const uint32_t heroId = m_heroId;
    game().removeLastLayer(false);
    game().switchToSancLayer(heroId, tab);
}
