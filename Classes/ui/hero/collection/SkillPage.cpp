/*
 * Draws a skill in an upper box and its next level, with the price, in a lower one. The boxes are
 * made once, and refresh empties and refills both from the hero's present state, so no label has
 * to be kept or updated singly. Levels count from 0 and also select the scroll and the price,
 * while the number on the icon is one higher. Once showUpgraded has set its flag, it stays set for
 * later refreshes.
 */
#include "ui/hero/collection/SkillPage.h"

#include <algorithm>

#include "config/ResPool.h"
#include "config/skill/SkillEffectRes.h"
#include "config/skill/SkillRes.h"
#include "config/skill/SkillResCfg.h"
#include "control/game/Shortcuts.h"
#include "model/item/Hero.h"
#include "stage/base/Log.h"
#include "ui/hero/collection/CollectionParts.h"

using namespace shortcuts;
using namespace stage;
using kit::Place;

namespace {

constexpr const char* kBoxPicture = "UIEquipRes/xiaokuang.png";
constexpr const char* kIconFrame = "UIEquipRes/tongyongkuang1.png";
constexpr SkillLevel kTopLevel = kSkillLv5;
constexpr float kFontSize = 24;
constexpr float kHeadingFontSize = 30;
constexpr Color3 kHeadingColor{210, 125, 46};
constexpr float kIconLeft = 32;
constexpr float kTopMargin = 38;
constexpr float kCostLeft = 360;
// The upgrade button of a page carries this plus the page's slot.
constexpr int kUpgradeButtonTag = 100;

void addDescription(Node* box, const std::string& text, float top) {
    kit::addParagraph(box, text, kFontSize, 0.85f * box->getContentSize().width, {50, top, kAnchorTopLeft});
}

}  // namespace

SkillLevel SkillPage::getLevel(const Skill* skill) {
    // The cap lets a level above the top one count as the top, so the comparison in fillBottomBox
    // still holds for it.
    return skill ? std::min(skill->getLevel(), kTopLevel) : kSkillLv1;
}

bool SkillPage::init() {
    if (!Layout::init()) return false;
    setContentSize(kSize);
    setTouchEnabled(true);
    m_topBox = kit::addPicture(this, kBoxPicture, Place::inside(kAnchorMiddleTop));
    m_bottomBox = kit::addPicture(this, kBoxPicture, Place::inside(kAnchorMiddleBottom));
    // Belongs to the page and not to the box, so it survives when the box is emptied. Both boxes
    // must exist before refresh fills them.
    kit::addLabel(this, "下级技能介绍", kHeadingFontSize, Place::above(m_bottomBox, 5), kHeadingColor);
    refresh();
    return true;
}

void SkillPage::refresh() {
    fillTopBox();
    fillBottomBox();
}

void SkillPage::showUpgraded() {
    m_upgraded = true;
    refresh();
}

// Looked up on each call instead of being stored, so a redraw sees the present skill; null if the
// hero or the skill is not there.
const Skill* SkillPage::getSkill() const {
    const Hero* hero = game().getHero(m_heroId);
    return hero ? hero->getSkill(m_slot) : nullptr;
}

bool SkillPage::isLearned() const {
    return getSkill() && getSkill()->isLearn();
}

bool SkillPage::isPassive() const {
    // The first effect alone decides. A skill without effects counts as active.
    const SkillEffectRes* first = m_res.getSkillEffect(0);
    return first && first->getSkillType() != kSkillActive;
}

void SkillPage::fillTopBox() {
    m_topBox->removeAllChildren();
    const SkillLevel level = getLevel(getSkill());

    Node* frame = kit::addPicture(m_topBox, kIconFrame, Place::inside(kAnchorTopLeft).moved(kIconLeft, -kTopMargin));
    kit::addArt(frame, m_res.getImageName());
    // A skill not yet learned is described at its first level but gets no number. Level 0 is shown
    // as 1.
    if (isLearned()) {
        kit::addNumber(frame, std::to_string(level + 1), kit::kSmallDigits, getLevelPlace());
    }

    // The frame is a child of the box, so its bounding box is in the coordinates the labels need.
    // The name's lower edge lies a third of the frame below its top: 30 for a frame 90 high.
    const Rect icon = frame->getBoundingBox();
    const Vec2 nameStart(icon.getMaxX() + 30, icon.getMaxY() - icon.size.height / 3);
    Node* name =
        kit::addLabel(m_topBox, m_res.getName(), kHeadingFontSize, {nameStart, kAnchorBottomLeft}, {255, 241, 46});
    kit::addLabel(m_topBox, isPassive() ? "(被动)" : "(主动)", kFontSize, Place::rightOf(name, 50));

    // A passive skill shows 0 for both numbers until the page has been told of an upgrade.
    const bool showsTiming = !isPassive() || m_upgraded;
    const std::string timing = format("需同步率:%d%s   冷却回合:%d", showsTiming ? m_res.getSync() : 0, "%",
                                      showsTiming ? m_res.getCoolRound(level) : 0);
    kit::addLabel(m_topBox, timing, kFontSize, {nameStart - Vec2(0, 55), kAnchorBottomLeft});
    addDescription(m_topBox, m_res.getDescription(level), icon.getMinY() - 20);
}

void SkillPage::fillBottomBox() {
    m_bottomBox->removeAllChildren();
    const SkillLevel level = getLevel(getSkill());
    const bool own = player().ownsHero(m_heroId);
    // Returns before the next level's text and the price, as a hero of the player's at the top
    // level has neither.
    if (own && level == kTopLevel) {
        kit::addLabel(m_bottomBox, m_upgraded ? "已达最高等级" : "已达最高级", kHeadingFontSize, {}, kHeadingColor);
        return;
    }
    addDescription(m_bottomBox, m_res.getDescription(level + 1), m_bottomBox->getContentSize().height - kTopMargin);
    // Heroes the player does not own show the next level without price or button.
    if (own) addCost(level);
}

void SkillPage::addCost(SkillLevel level) {
    const SkillResCfg& rules = *ResPool::getSkillResCfg();
    Node* frame = kit::addPicture(m_bottomBox, kIconFrame, {kIconLeft, 25, kAnchorBottomLeft});
    // The scroll types follow one another from kPropsScroll, so level 2 takes the picture of
    // kPropsScroll + 2.
    kit::addArt(frame, game().getPropsImage(PropsType{kPropsScroll + static_cast<uint32_t>(level)}));

    const float left = frame->getBoundingBox().getMaxX() + 30;
    // Held against needed: 3 scrolls with 5 required read 3/5.
    kit::addLabel(m_bottomBox, format("数量: %d/%d", player().getScroll(level), rules.getUpgradeScroll(level)),
                  kFontSize, {left, 40, kAnchorBottomLeft});
    kit::addLabel(m_bottomBox, SkillResCfg::getScrollName(level), kFontSize, {left, 95, kAnchorBottomLeft});

    Node* coin = kit::addPicture(m_bottomBox, "UIEquipRes/qian.png", {kCostLeft, 25, kAnchorBottomLeft});
    kit::addLabel(m_bottomBox, std::to_string(rules.getUpgradeCoin(level)), kFontSize, Place::rightOf(coin, 10));
    Button* upgrade =
        kit::addGeneralButton(m_bottomBox, 1, "UIButtonLabel/anniuwenzi_jinengshengji.png",
                              {kCostLeft, coin->getBoundingBox().getMaxY() + 10, kAnchorBottomLeft}, m_onUpgrade);
    upgrade->setTag(kUpgradeButtonTag + static_cast<int>(m_slot));
    // Only an unlearned skill disables the button. A lack of scrolls or coins leaves it usable,
    // and SkillInfoView::upgrade then tells the player what is short.
    kit::setUsable(upgrade, isLearned());
}
