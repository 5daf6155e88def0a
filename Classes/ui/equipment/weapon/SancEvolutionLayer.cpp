/*
 * Shows a hero's weapon in its present form beside the next one, with the price of the step
 * between them. layerInit builds the whole pane from the weapon's current state, both at first and
 * at the end of the evolution animation. That animation is a chain of callbacks from evoluAni
 * through moveMidCallBack and effEndCallBack back to layerInit, and it uses the points and nodes
 * that addForms stored.
 */
#include "ui/equipment/weapon/SancEvolutionLayer.h"

#include "config/equip/SancRes.h"
#include "config/equip/SancResCfg.h"
#include "control/game/Shortcuts.h"
#include "model/item/Sanctity.h"
#include "stage/action/Callback.h"
#include "stage/action/Composites.h"
#include "stage/action/Tweens.h"
#include "ui/common/effect/SancAni.h"
#include "ui/equipment/EquipParts.h"

using namespace stage;
using namespace shortcuts;
using namespace equip;
using kit::Place;

namespace {

constexpr float kFramesY = 710;
constexpr float kRowsTop = 615;
constexpr float kRowStep = 42;
constexpr float kRowsMargin = 10;
constexpr float kPriceY = 125;
constexpr float kFlightSeconds = 1;
// The backing is added after the rows because its height depends on them; this order keeps the
// rows in front of it.
constexpr int kRowZOrder = 1;
constexpr int kAnimationZOrder = 4;
constexpr Color3 kStoneColor{250, 170, 34};

}  // namespace

bool SancEvolutionLayer::init(uint32_t heroId) {
    // Set first, because layerInit finds the weapon through it.
    m_heroId = heroId;
    setTag(kTagSancEvolutionPane);
    return Layout::init() && layerInit();
}

bool SancEvolutionLayer::layerInit() {
    const auto [weapon, res] = lookUpWeapon(m_heroId);
    // Leaves before anything is removed, so a failed rebuild keeps the old pane whole.
    if (!res) return false;
    // These pointers belong to children removed on the next line, and evoluAni walks the list, so
    // it must not keep the old ones.
    m_labelPanels.clear();
    removeAllChildren();

    const uint32_t period = weapon->getPeriod();
    // Periods count from 0: if there were 4 forms, period 3 would be the last and period 2 would
    // still have a next one.
    const bool lastForm = period + 1 >= kSancPeriodCount;
    addPaneBackdrop(this);
    addForms(period, lastForm);
    float bottom = addColumn(*res, weapon->getLv(), period, 100);
    // The next form is shown at the level from which it can be reached.
    if (!lastForm) bottom = addColumn(*res, game().getSancResCfg()->getMaxLv(period), period + 1, 430);
    addBacking(bottom);
    addPrice(period, lastForm);
    if (lastForm) addLastFormNote();
    return true;
}

void SancEvolutionLayer::addForms(uint32_t period, bool lastForm) {
    const float width = getContentSize().width;
    m_midPoint = {width / 2, kFramesY};
    m_rightPoint = {width * 3 / 4, kFramesY};
    Node* frame = kit::addPicture(this, "UIEquipRes/shengjiejinjiejiemian_tubiaokuang_1.png", {width / 4, kFramesY});
    // This one hangs in its frame, while the next form's animation is a child of the pane, since
    // it flies between points given in the pane's coordinates.
    m_curFormAni = kit::add(frame, SancAni::create(period));
    // Stays null in the last form, which is how evoluAni knows that there is nothing to play.
    m_nextFormAni = nullptr;
    if (lastForm) return;
    kit::addPicture(this, "UIHeroRes/jinhuajiemian_jiantou.png", m_midPoint);
    kit::addPicture(this, "UIEquipRes/shengjiejinjiejiemian_tubiaokuang_2.png", m_rightPoint);
    m_nextFormAni = kit::add(this, SancAni::create(period + 1), Place(m_rightPoint).z(kAnimationZOrder));
}

// Returns the lower edge of the last row. Each row takes 42 and is centred in its strip, so the
// first spans 615 to 573 with its text at 594. Six rows end at 615 - 6 * 42 = 363.
float SancEvolutionLayer::addColumn(const SancRes& res, uint32_t lv, uint32_t period, float left) {
    const SancResCfg& rules = *game().getSancResCfg();
    float top = kRowsTop;
    const auto nextRow = [&] {
        top -= kRowStep;
        return Place(left, top + kRowStep / 2, kAnchorMiddleLeft).z(kRowZOrder);
    };
    const auto addRow = [&](const std::string& name, const std::string& value) {
        m_labelPanels.push_back(addFigure(this, name + ":", value, nextRow()));
    };

    addRow("等级", format("%u/%u", lv, rules.getMaxLv(period)));
    addRow("型态", rules.getPeriodName(period));
    for (uint32_t slot = 0; slot < SancRes::kBasePropertyCount; ++slot) {
        addRow(getPropertyName(res.getProperty(slot)), format("+%u", getWeaponAttribute(res, slot, lv, period)));
    }
    kit::addLabel(this, "附加属性", kTextSize, nextRow(), kNameColor);
    // Additional properties add up over the forms: period 2 lists those of forms 0, 1 and 2.
    for (uint32_t form = 0; form <= period; ++form) {
        addRow(getPropertyName(res.getAdditionPro(form)), format("+%u", res.getAdditionValue(form)));
    }
    return top;
}

void SancEvolutionLayer::addBacking(float bottom) {
    Node* backing = kit::addPicture(this, "UIEquipRes/shengjiejinjiejiemian_zhezhaoceng.png",
                                    Place::share(0.5, 0, kAnchorMiddleTop).moved(0, kRowsTop + kRowsMargin));
    const float height = backing->getContentSize().height;
    // Hung by its top edge at 625, the picture stretches downwards only. For a bottom of 321 it
    // must cover 615 - 321 + 20 = 314, so a picture 157 high is scaled by 2 and ends at 311, a
    // margin below the last row.
    if (height > 0) backing->setScaleY((kRowsTop - bottom + 2 * kRowsMargin) / height);
}

// The price is filed under the form being left, not the one gained. In the last form both needs
// read 0, the stone's picture is left out and the button cannot be touched.
void SancEvolutionLayer::addPrice(uint32_t period, bool lastForm) {
    const SancResCfg& rules = *game().getSancResCfg();
    Node* frame = kit::addPicture(this, kItemFrame, {130, kPriceY});
    if (!lastForm) kit::addArt(frame, game().getPropsImage(kPropsEvolveStone));

    const Place beside = Place::rightOf(frame, 20);
    kit::addLabel(this, "进阶石", kTextSize, beside.moved(0, 40));
    RZLabelPannel* stones = addFigure(
        this, "数量:", format("%u/%u", player().getEvolveStone(), lastForm ? 0 : rules.getEvolveStone(period)), beside);
    stones->setLabelNumColor(kStoneColor);
    m_labelPanels.push_back(stones);
    m_labelPanels.push_back(
        addFigure(this, "金币:", std::to_string(lastForm ? 0 : rules.getEvolveCoin(period)), beside.moved(0, -40)));

    kit::addGeneralButton(this, 1, "UIButtonLabel/anniuwenzi_jinjie.png", {m_rightPoint.x, kPriceY}, [this] {
        btTouchEvent();
    })->setTouchEnabled(!lastForm);
}

void SancEvolutionLayer::addLastFormNote() {
    Label* note = kit::addLabel(this, "已达最高形态", kHeadingSize, Place(m_rightPoint.x, 430).z(kRowZOrder));
    note->setTextColor({color::kBlue, 255});
    // Pure blue cannot be read on the dark panel without it.
    note->enableOutline({color::kWhite, 255}, 2);
    note->setRotation(-60);
}

// Checks anew at each touch, since coins, stones and level may have changed after the pane was
// built. Only a result of 0 sends the request, and the pane stays as it is until evoluAni runs.
void SancEvolutionLayer::btTouchEvent() const {
    switch (game().isEnableSancEvolve(lookUpWeapon(m_heroId).item)) {
        case 0: game().sancEvolve(m_heroId); return;
        case kErrGoldShort: return game().loadMsgNotify(MsgNotify::kOk, "金币不足");
        case kErrEvolveStoneShort: return game().loadMsgNotify(MsgNotify::kOk, "进阶石不足");
        case kErrSancNotMaxLevel: return game().loadMsgNotify(MsgNotify::kOk, "等级未满");
        default: return game().loadMsgNotify(MsgNotify::kOk, "失败");
    }
}

void SancEvolutionLayer::evoluAni() {
    if (!m_nextFormAni) return;
    kit::addTouchBlocker(this, kAnimationZOrder);
    m_curFormAni->setVisible(false);
    // Blanks the figures but leaves their captions; layerInit fills in the new ones at the end.
    for (RZLabelPannel* panel : m_labelPanels) panel->setLabelNum("", kNumberGap);
    m_nextFormAni->runAction(
        Sequence::create(MoveTo::create(kFlightSeconds, m_midPoint), Callback::create([this] { moveMidCallBack(); })));
}

void SancEvolutionLayer::moveMidCallBack() {
    playBlockingEffect(this, SimpleEff::kEvolutionBurst, m_midPoint, 1.5f, [this] { effEndCallBack(); });
}

// The rebuild reads the weapon again, so its new period must be in the model by now. It has to be
// the last step, because it removes the node that runs this sequence.
void SancEvolutionLayer::effEndCallBack() {
    m_nextFormAni->runAction(
        Sequence::create(MoveTo::create(kFlightSeconds, m_rightPoint), Callback::create([this] { layerInit(); })));
}
