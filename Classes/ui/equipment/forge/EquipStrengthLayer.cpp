/*
 * Shows a piece's level and experience beside slots for the pieces to feed it, previews the result
 * and sends the request to strengthen it. Materials picked by oneKeyEvent go through
 * setMaterialList, which fills the slots, the totals and the preview and enables the upgrade
 * button. While materials are set, update blinks the level between its present and its future
 * value. After a strengthening, strengthAni rebuilds the pane through layerInit, which also drops
 * the materials and stops the blinking.
 */
#include "ui/equipment/forge/EquipStrengthLayer.h"

#include "config/equip/EquRes.h"
#include "config/equip/EquResCfg.h"
#include "control/game/Shortcuts.h"
#include "framework/widget/ErrorRemind.h"
#include "model/item/Equipment.h"
#include "model/settings/SoundManage.h"
#include "ui/common/hero/HeroParts.h"
#include "ui/common/widget/RZSelectFrame.h"
#include "ui/equipment/EquipParts.h"

using namespace stage;
using namespace shortcuts;
using namespace equip;
using kit::Place;

namespace {

constexpr float kTopRowBottom = 620;
constexpr size_t kSlotsPerRow = 4;
constexpr float kSlotGap = 15;
constexpr int kHintZOrder = 10011;
// From 255, steps of 6 reach exactly 3 after 42 updates and 255 again after 42 more, so the
// opacity stays within a byte. A different step or floor has to keep that up.
constexpr int kFadeStep = 6;
constexpr int kOpaque = 255;
constexpr int kFadedOut = 3;

}  // namespace

bool EquipStrengthLayer::init(uint32_t equId) {
    m_equId = equId;
    setTag(kTagEquipStrengthPane);
    return Layout::init() && layerInit();
}

bool EquipStrengthLayer::layerInit() {
    const Piece piece = lookUpPiece(m_equId);
    if (!piece.res) return false;
    removeAllChildren();
    // update works on labels that have just been removed, so it has to stop until setMaterialList
    // starts it again.
    unscheduleUpdate();
    // The empty list also keeps onEnter from starting the blinking before showPreview has filled
    // m_levels.
    m_materials.clear();

    addPaneBackdrop(this);
    // Each step is placed by the one before: the tray's left edge aligns the piece, its bottom
    // edge places the costs, and their joint area places the buttons.
    const Rect slots = addSlots();
    addPiece(piece, slots.getMinX());
    addButtons(addCosts(slots.getMinY() - 10));
    return true;
}

Rect EquipStrengthLayer::addSlots() {
    Node* caption =
        kit::addPicture(this, "UIEquipRes/xuanzexiaohaocailiao.png", {0, kTopRowBottom - 20, kAnchorTopLeft});
    Node* tray =
        kit::addPicture(this, "UIEquipRes/zhuangbeiqianghuajiemian_kuang.png",
                        Place::share(0.5, 0, kAnchorMiddleTop).moved(0, caption->getBoundingBox().getMinY() - 5));
    // The tray hangs below the caption, so the caption is placed first and gets its real x once
    // the tray's left edge is known.
    caption->setPositionX(tray->getBoundingBox().getMinX());

    for (size_t i = 0; i < m_slots.size(); ++i) {
        RZSelectFrame* slot = RZSelectFrame::createWithBackgroundFile(kPieceFrame);
        // With slots 100 wide, index 5 lands in the second column of the lower row at 15 + 115 =
        // 130. There are two row heights, so at most eight slots fit without overlap.
        const float left =
            kSlotGap + (slot->getSelectFramSize().width + kSlotGap) * static_cast<float>(i % kSlotsPerRow);
        slot->onTap([this] { selectTouchEvent(); });
        m_slots[i] =
            kit::add(tray, slot, Place::share(0, i < kSlotsPerRow ? 0.75 : 0.25, kAnchorMiddleLeft).moved(left, 0));
    }
    return tray->getBoundingBox();
}

void EquipStrengthLayer::addPiece(const Piece& piece, float left) {
    const EquResCfg& rules = *game().getEquResCfg();
    const auto lv = static_cast<uint32_t>(piece.item->getLv());
    m_frame = addFramedPiece(this, *piece.res, {left, kTopRowBottom, kAnchorBottomLeft});
    Node* plate = kit::addPicture(this, "UIEquipRes/xiaozhezhao.png",
                                  {m_frame->getBoundingBox().getMaxX() + 20, kTopRowBottom, kAnchorBottomLeft});

    Node* track = kit::addPicture(plate, "UIEquipRes/zhuangbeiqianghuajiemian_jindutiao_D.png", Place().moved(0, 5));
    m_expBar = kit::addBar(track, "UIEquipRes/zhuangbeiqianghuajiemian_jindutiao_N.png", 0);
    m_expLabel = kit::addLabel(track, "", kTextSize);
    m_expLabel->enableOutline({color::kBlack, 255}, 2);
    showExp(*piece.item, {lv, static_cast<uint32_t>(piece.item->getExp())});

    const uint32_t base = piece.item->getBaseValue();
    Node* property = kit::addLabel(plate, getPropertyName(rules.getBasePro(piece.res->getType())), kTextSize,
                                   {15, track->getContentSize().height + 20, kAnchorBottomLeft});
    Node* value = kit::addLabel(plate, std::to_string(base + rules.getUpgradeEffect(base, lv)), kTextSize,
                                Place::rightOf(property, 10));
    m_bonusLabel = kit::addLabel(plate, "", kTextSize, Place::rightOf(value), color::kGreen);

    const float nameBottom = property->getBoundingBox().getMaxY() + 10;
    kit::addLabel(plate, piece.res->getName(), kHeadingSize, {15, nameBottom, kAnchorBottomLeft}, kNameColor);
    Node* limit = kit::addLabel(plate, format("/%d", player().getPlayerLv()), kTextSize,
                                Place::inside(kAnchorBottomRight).moved(-20, nameBottom));
    m_levelLabel = kit::addLabel(plate, std::to_string(lv), kTextSize, Place::leftOf(limit));
}

Rect EquipStrengthLayer::addCosts(float top) {
    constexpr const char* kPlate = "UIEquipRes/zhuangbeiqianghuajiemian_shuzhiheikuang.png";
    const float middle = getContentSize().width / 2;
    m_expPanel =
        kit::addValuePanel(this, "UIEquipRes/huodejingyan.png", "0", {middle - 30, top, kAnchorTopRight}, kPlate);
    m_coinPanel =
        kit::addValuePanel(this, "UIEquipRes/xiaohaojinbi.png", "0", {middle + 30, top, kAnchorTopLeft}, kPlate);
    // The area runs from the left of one plate to the right of the other: with a middle of 320 and
    // plates 170 wide it spans 120 to 520, a width of 400.
    Rect area = m_expPanel->getBoundingBox();
    area.size.width = m_coinPanel->getBoundingBox().getMaxX() - area.getMinX();
    return area;
}

void EquipStrengthLayer::addButtons(const Rect& costs) {
    const float top = costs.getMinY() - 20;
    kit::addGeneralButton(this, 1, "UIButtonLabel/anniuwenzi_yijianxuanze.png", {costs.getMinX(), top, kAnchorTopLeft},
                          [this] { oneKeyEvent(); });
    m_upgradeButton = kit::addGeneralButton(this, 1, "UIButtonLabel/daanniuwenzi_qianghua.png",
                                            {costs.getMaxX(), top, kAnchorTopRight}, [this] { upgradeTouchEvent(); });
    // A rebuilt pane has no materials, and the disabled button keeps upgradeTouchEvent from
    // sending an empty list.
    setAvailable(m_upgradeButton, false);
    kit::addPicture(this, "UIEquipRes/zhuangbeiqianghuajiemian_shuomingwenzi.png",
                    {getContentSize().width / 2, m_upgradeButton->getBoundingBox().getMinY() - 20, kAnchorMiddleTop})
        ->setScale(1.2f);
}

void EquipStrengthLayer::showExp(const Equipment& piece, const feeding::Growth& growth) {
    const uint32_t need = game().getEquResCfg()->getUpgradeExp(growth.lv, piece.getQuality());
    // A need of 0 shows an empty bar rather than dividing by it; 30 of 120 gives 25. The 100.0
    // keeps the fraction that integer division would lose.
    m_expBar->setPercentage(need == 0 ? 0 : static_cast<float>(growth.exp * 100.0 / need));
    m_expLabel->setString(format("%u/%u", growth.exp, need));
}

void EquipStrengthLayer::setMaterialList(const feeding::IdList& materials) {
    const Equipment* piece = game().getEqu(m_equId);
    // An empty list leaves an earlier choice and its preview as they were.
    if (materials.empty() || !piece) return;
    m_materials = materials;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        m_slots[i]->setCard(nullptr);
        // Slots past the end of the list are left blank, while pieces beyond the last slot get no
        // picture yet still count towards experience and cost.
        const EquRes* res = i < materials.size() ? lookUpPiece(materials[i]).res : nullptr;
        if (res) m_slots[i]->setCard(kit::makePicture(res->getImageName(), true));
    }

    const uint32_t exp = feeding::getTotalExp(materials);
    m_expPanel->setLabelString(std::to_string(exp));
    m_coinPanel->setLabelString(std::to_string(game().getEquResCfg()->getUpgradeGlod(static_cast<int>(exp))));
    showPreview(*piece, exp);
    setAvailable(m_upgradeButton, true);
    scheduleUpdate();
}

void EquipStrengthLayer::showPreview(const Equipment& piece, uint32_t gainedExp) {
    const feeding::Growth growth = feeding::preview(piece, gainedExp);
    // Index 0 is the present level and 1 the future one; update flips between them with 1 -
    // m_shownLevel.
    m_levels = {static_cast<uint32_t>(piece.getLv()), growth.lv};
    m_shownLevel = 1;
    m_levelLabel->setColor(color::kGreen);
    m_levelLabel->setString(std::to_string(growth.lv));

    const auto effectAt = [&](uint32_t lv) {
        return game().getEquResCfg()->getUpgradeEffect(piece.getBaseValue(), lv);
    };
    // Just the gain is shown, as addPiece has already printed the present value: effects of 40 and
    // 65 give +25.
    m_bonusLabel->setString(format("+%u", effectAt(m_levels[1]) - effectAt(m_levels[0])));
    showExp(piece, growth);
}

// Covering the screen stops the blinking.
void EquipStrengthLayer::onEnter() {
    Layout::onEnter();
    if (!m_materials.empty()) scheduleUpdate();
}

void EquipStrengthLayer::update(float) {
    const int opacity = m_levelLabel->getOpacity();
    if (opacity >= kOpaque) {
        m_fadingOut = true;
    } else if (opacity <= kFadedOut) {
        m_fadingOut = false;
        m_shownLevel = 1 - m_shownLevel;
        m_levelLabel->setString(std::to_string(m_levels[m_shownLevel]));
    }
    const auto next = static_cast<uint8_t>(opacity + (m_fadingOut ? -kFadeStep : kFadeStep));
    m_levelLabel->setOpacity(next);
    m_bonusLabel->setOpacity(next);
}

void EquipStrengthLayer::showHint(const std::string& text) {
    ErrorRemind* hint = ErrorRemind::create();
    if (!hint) return;
    hint->setErrorLabel(text);
    // Cancels the offset that the parent adds: under a parent at (0, 135) the hint is set 135
    // lower.
    if (getParent()) hint->setRemindPosition(hint->getErrorLabelPosition() - getParent()->getPosition());
    addChild(hint, kHintZOrder);
}

void EquipStrengthLayer::selectTouchEvent() const {
    // The present choice goes along so that its pieces can come up as already chosen.
    game().loadEquipMaterialLayer(m_equId, feeding::getCandidates(m_equId, m_materials));
}

void EquipStrengthLayer::oneKeyEvent() {
    const Equipment* piece = game().getEqu(m_equId);
    if (!piece) return;
    if (piece->getLv() >= player().getPlayerLv()) return showHint("装备强化等级已达上限,请先提升人物等级");
    const feeding::IdList picked = feeding::pickCheapest(m_equId);
    if (picked.empty()) return showHint("没有合适的低品质装备可供吞噬,请主动选择吞噬装备");
    setMaterialList(picked);
}

void EquipStrengthLayer::upgradeTouchEvent() const {
    game().equStrong(m_equId, m_materials);
}

void EquipStrengthLayer::strengthAni() {
    // The model must already hold the new level, because the rebuild reads it from there. Without
    // the piece there is neither sound nor effect.
    if (!layerInit()) return;
    SoundManage::getManage()->playEffect(SoundRes::kSoundEquStrong);
    playBlockingEffect(this, SimpleEff::kStrengthen, m_frame->getPosition() + Vec2(55, 15), 2);
}
