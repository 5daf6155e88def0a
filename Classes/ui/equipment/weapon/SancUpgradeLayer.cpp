/*
 * Draws the weapon, a preview of two columns and the controls for one upgrade step, all rebuilt
 * together by layerInit. The number of levels passed in serves only as a mode: 1 means a single
 * step, anything else means as many as can be paid for. The pane changes no weapon data itself. A
 * tap sends a form under kTagSancUpgradePane, and SancSwitchLayer answers by replacing the pane or
 * by asking for the upgrade, after which upgradeAni shows the outcome.
 */
#include "ui/equipment/weapon/SancUpgradeLayer.h"

#include "config/equip/SancRes.h"
#include "config/equip/SancResCfg.h"
#include "control/game/Shortcuts.h"
#include "model/item/Sanctity.h"
#include "stage/widget/CheckBox.h"
#include "ui/common/effect/SancAni.h"
#include "ui/equipment/EquipParts.h"

using namespace stage;
using namespace shortcuts;
using namespace equip;
using kit::Place;

namespace {

constexpr uint32_t kManyLevels = 10;
constexpr float kControlsY = 120;
constexpr float kRowStep = 68;

}  // namespace

bool SancUpgradeLayer::init(uint32_t heroId, uint32_t levels) {
    // Set before layerInit, which looks the weapon up by this id.
    m_heroId = heroId;
    setTag(kTagSancUpgradePane);
    return Layout::init() && layerInit(levels);
}

// The weapon is looked up before the old children go, so a failed lookup leaves the present
// picture standing. On success m_frame and m_upgradeButton are replaced too, so pointers taken
// from them earlier must not be kept.
bool SancUpgradeLayer::layerInit(uint32_t levels) {
    const Weapon weapon = lookUpWeapon(m_heroId);
    if (!weapon.res) return false;
    removeAllChildren();

    // Asked for in both modes, because the second box is labelled with the affordable number even
    // while one level is chosen.
    game().getSancUpgradeMaxLv(weapon.item, m_levels, m_costGold);
    const uint32_t affordableLevels = m_levels;
    m_oneLevel = levels == 1;
    if (m_oneLevel) {
        // At level 12 of 30 this gives 1 and the preview runs from 12 to 13. At 30 of 30 it gives
        // 0, and both columns show 30.
        m_levels = weapon.item->getLv() < getLevelLimit(*weapon.item) ? 1 : 0;
        m_costGold = game().getSancResCfg()->getUpgradeGold(weapon.item->getLv());
    }

    addPaneBackdrop(this);
    addWeapon(weapon);
    addPreview(weapon);
    addControls(affordableLevels);
    return true;
}

void SancUpgradeLayer::addWeapon(const Weapon& weapon) {
    const SancPeriod period = weapon.item->getPeriod();
    m_frame = kit::addPicture(this, "UIEquipRes/shengjiejinjiejiemian_tubiaokuang_1.png", {150, 690});
    kit::add(m_frame, SancAni::create(period));
    kit::addLabel(this, weapon.res->getName(), kHeadingSize, Place::rightOf(m_frame, 30).moved(0, 28), kNameColor);
    Node* level = addFigure(this, "等级:", format("%u/%u", weapon.item->getLv(), getLevelLimit(*weapon.item)),
                            Place::rightOf(m_frame, 30).moved(0, -28));
    addFigure(this, "型态:", game().getSancResCfg()->getPeriodName(period), Place::rightOf(level, 40));
}

void SancUpgradeLayer::addPreview(const Weapon& weapon) {
    Node* backing = kit::addPicture(this, "UIEquipRes/shengjieshengjijiemian_zhezhaoceng.png",
                                    Place::share(0.5, 0, kAnchorMiddleTop).moved(0, 590));
    kit::addPicture(backing, "UIEquipRes/shengjieshengjijiemian_shengjiyulan.png",
                    Place::inside(kAnchorMiddleTop).moved(0, -20));

    // Row 0 holds the level and the base properties follow from row 1. Row 2, for instance, lies
    // 120 + 2 * 68 = 256 below the top of the backing.
    const auto rowY = [&](uint32_t row) {
        return backing->getContentSize().height - 120 - kRowStep * static_cast<float>(row);
    };
    const auto addColumn = [&](float left, uint32_t lv) {
        addFigure(backing, "等级", format("%u/%u", lv, getLevelLimit(*weapon.item)), {left, rowY(0), kAnchorMiddleLeft},
                  25);
        for (uint32_t slot = 0; slot < SancRes::kBasePropertyCount; ++slot) {
            addFigure(backing, getPropertyName(weapon.res->getProperty(slot)),
                      format("+%u", getWeaponAttribute(*weapon.res, slot, lv, weapon.item->getPeriod())),
                      {left, rowY(slot + 1), kAnchorMiddleLeft}, 25);
        }
    };
    addColumn(55, weapon.item->getLv());
    addColumn(355, weapon.item->getLv() + m_levels);
    // Runs one past the property count, as the level row needs an arrow as well.
    for (uint32_t row = 0; row <= SancRes::kBasePropertyCount; ++row) {
        kit::addPicture(backing, "UIEquipRes/shengjieshengjijiemian_jiantou.png",
                        Place::share(0.5, 0).moved(0, rowY(row)));
    }
}

// Takes the affordable number as a parameter because m_levels has already been cut to 1 or 0 in
// single mode.
void SancUpgradeLayer::addControls(uint32_t affordableLevels) {
    const float width = getContentSize().width;
    m_upgradeButton = kit::addGeneralButton(this, 1, "UIButtonLabel/anniuwenzi_shengji.png", {width / 2, kControlsY},
                                            [this] { btTouchEvent(); });
    addFigure(this, "消耗金币:", std::to_string(m_costGold), Place::above(m_upgradeButton, 45));

    const auto addOption = [this](uint32_t levels, bool ticked, const Place& place) {
        CheckBox* box = CheckBox::create("UICommonFile/shengjieshengjijiemian_duigoukuang.png",
                                         "UICommonFile/shengjieshengjijiemian_duigou.png");
        box->setSelected(ticked);
        box->addEventListener([this](CheckBox*, CheckBox::EventType) { selectedEvent(); });
        kit::add(this, box, place);
        kit::addLabel(this, format("升%u级", levels), kTextSize, Place::leftOf(box, 5));
    };
    addOption(1, m_oneLevel, {width / 4, kControlsY, kAnchorMiddleRight});
    addOption(affordableLevels, !m_oneLevel, {width * 3 / 4, kControlsY, kAnchorMiddleLeft});
}

// A tap on either box flips the mode.
void SancUpgradeLayer::selectedEvent() const {
    // kManyLevels is no limit here; any value but 1 would select the same mode.
    game().updateForForm(kTagSancUpgradePane, 0, kFormRefresh, m_oneLevel ? kManyLevels : 1);
}

void SancUpgradeLayer::btTouchEvent() const {
    // With no level to ask for, the check of a single one tells whether the coins or a cap is in the way.
    switch (game().isEnableSancUpgrade(m_heroId, std::max(m_levels, 1u))) {
        // Asks for the same number that was just checked, so 0 is never sent.
        case 0: game().updateForForm(kTagSancUpgradePane, 0, kFormResult, std::max(m_levels, 1u)); return;
        case kErrGoldShort: return game().loadMsgNotify(MsgNotify::kOk, "金币不足");
        case kErrSancMaxLevel: return game().loadMsgNotify(MsgNotify::kOk, "等级已满，可通过进阶提升最大等级");
        case kErrSancAtPlayerLevel: return game().loadMsgNotify(MsgNotify::kOk, "武器等级已达上限,请先提升人物等级");
        default: return;
    }
}

void SancUpgradeLayer::refresh() {
    layerInit(m_oneLevel ? 1 : kManyLevels);
}

// Rebuilds the pane first, so that the effect plays over the new values and the new button is the
// one held disabled until it ends. The number of levels gained also picks the mode: 1 shows the
// single step, 4 the largest affordable one.
void SancUpgradeLayer::upgradeAni(uint32_t levels) {
    if (!layerInit(levels)) return;
    setAvailable(m_upgradeButton, false);
    playBlockingEffect(this, SimpleEff::kUpgrade, m_frame->getPosition() + Vec2(-10, -15), 1.5f,
                       [this] { setAvailable(m_upgradeButton, true); });
}
