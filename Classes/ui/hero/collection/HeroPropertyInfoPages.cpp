// The lower part of a hero's details: skills, weapon, talent and story, or else his relations.
#include "ui/hero/collection/HeroPropertyInfo.h"

#include "config/equip/SancRes.h"
#include "config/equip/SancResCfg.h"
#include "config/hero/HeroRelation.h"
#include "config/hero/HeroResCfg.h"
#include "config/skill/SkillRes.h"
#include "config/skill/SkillResCfg.h"
#include "control/game/Shortcuts.h"
#include "stage/base/Log.h"
#include "ui/common/effect/SancAni.h"
#include "ui/common/hero/HeroLookup.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/widget/TouchSprite.h"
#include "ui/hero/collection/SkillPage.h"

using namespace shortcuts;
using namespace stage;
using kit::Place;

namespace {

// The row tops are heights above the lower edge of the page, which resetPage makes 550 high; the
// skills thus begin 18 below its upper edge.
constexpr float kSkillsTop = 532;
constexpr float kWeaponTop = 400;
constexpr float kTalentTop = 265;
constexpr float kStoryTop = 140;
constexpr float kPageMargin = 50;
constexpr float kGap = 7;
constexpr int kRelationPercent = 33;
// Frame tags: the skill slots take kFirstSkillTag + slot.
constexpr int kFirstSkillTag = 2;
// The slots count up from tag 2, so 6 leaves room for four of them, 2 to 5. A fifth slot would
// share the weapon's tag, and spriteTouchEvent, which tests the skill range first, would take a
// tap on the weapon for a skill.
constexpr int kWeaponTag = 6;

TouchSprite* addSlotFrame(Node* page, const Vec2& topLeft) {
    return kit::add(page, TouchSprite::create("UIEquipRes/tongyongkuang1.png"), {topLeft, kAnchorTopLeft});
}

std::string describeRelation(const HeroRelation& relation, uint32_t ownKind) {
    // A relation names two kinds in either order, and the partner is the one that is not the
    // hero's own: for the pair 101 and 205, hero 101 gets 205 and hero 205 gets 101. A partner
    // without a record gives an empty text.
    const uint32_t partnerKind =
        ownKind == relation.getHero1ResId() ? relation.getHero2ResId() : relation.getHero1ResId();
    const HeroRes* partner = game().getHeroRes(partnerKind);
    if (!partner) return {};
    // The percent sign is passed in as an argument, so that it is not read as part of the format;
    // the text ends in 33%.
    return format("与%s上阵，%s提升%d%s", partner->getName().c_str(),
                  game().getHeroResCfg()->getPropertyName(relation.getType()).c_str(), kRelationPercent, "%");
}

}  // namespace

void HeroPropertyInfo::resetPage(Node* page) {
    page->removeAllChildren();
    page->setContentSize({m_frame->getContentSize().width, 550});
    page->setPosition(0, 150);
}

void HeroPropertyInfo::setProNode() {
    // The labels are children of the page that resetPage empties, so the map has to let go of them
    // first.
    m_skillLvLabels.clear();
    resetPage(m_proNode);
    // The headers all use the same plate picture at the same margin, so the left edge returned for
    // the first row serves the other rows too.
    const float left = addRowHeader("UIHeroRes/jineng.png", kSkillsTop);
    addRowHeader("UIHeroRes/wuqi.png", kWeaponTop);
    addRowHeader("UIHeroRes/tianfu.png", kTalentTop);
    addRowHeader("UIHeroRes/jianjie.png", kStoryTop);

    const auto [hero, res] = kit::lookUpHero(m_heroId);
    // The row headers are already in place here, so an unknown hero leaves a page of titles with
    // nothing beside them.
    if (!hero) return;
    for (uint32_t slot = 0; slot < kSkillSlotCount; ++slot) {
        addSkillSlot(*hero, res->getSkillId(slot), SkillRef{slot}, {left, kSkillsTop});
    }
    // addSkillSlot creates its labels empty; this call writes the first numbers into them.
    showSkillLevels();

    const Sanctity* weapon = hero->getSanctity();
    // A weapon of kind 0 stands for none. Clearing the pointer here makes addWeapon show the empty
    // state and leaves out the talent text below.
    if (weapon && weapon->getResId() == 0) weapon = nullptr;
    addWeapon(weapon, {left, kWeaponTop});
    if (weapon) {
        Node* talent = kit::addLabel(m_proNode, "必杀", kFontSize, {left, kTalentTop, kAnchorTopLeft}, kTextColor);
        kit::addLabel(m_proNode, kNotOpenText, kFontSize,
                      {left, talent->getBoundingBox().getMinY() - 5, kAnchorTopLeft}, kTextColor);
    }
    // The text wraps at 78 percent of the page's width, for instance at 468 on a page 600 wide.
    kit::addParagraph(m_proNode, res->getDescription(), 22, 0.78f * m_proNode->getContentSize().width,
                      {left, kStoryTop, kAnchorTopLeft}, kTextColor);
}

float HeroPropertyInfo::addRowHeader(const char* title, float top) {
    Node* plate = kit::addPicture(m_proNode, "UIHeroRes/lingpai.png", {kPageMargin, top, kAnchorTopLeft});
    kit::addPicture(plate, title, Place::share(0.5, 2.0 / 3));
    // With a plate 80 wide the contents begin at 50 + 80 + 7 = 137.
    return plate->getBoundingBox().getMaxX() + kGap;
}

void HeroPropertyInfo::addSkillSlot(const Hero& hero, uint32_t skillId, SkillRef slot, const Vec2& rowStart) {
    TouchSprite* frame = addSlotFrame(m_proNode, rowStart);
    // The slots stand side by side, one frame and one gap apart: with frames 90 wide, slot 2
    // begins 2 * 97 = 194 right of the row's start.
    frame->setPositionX(rowStart.x + static_cast<float>(slot) * (frame->getContentSize().width + kGap));
    frame->enableAction(false);
    // The tag carries the slot number to spriteTouchEvent, which subtracts kFirstSkillTag again.
    frame->setTag(kFirstSkillTag + static_cast<int>(slot));
    frame->onTap([this, frame] { spriteTouchEvent(frame->getTag()); });
    // A slot without a skill keeps its bare frame, with no picture, level or mask.
    if (skillId == 0) return;

    if (const SkillRes* res = game().getSkillRes(skillId)) kit::addArt(frame, res->getImageName());
    const Skill* skill = hero.getSkill(slot);
    // The hero may have no Skill object for the slot, which counts as not learned. A learned skill
    // shows its level, an unlearned one is masked but can still be tapped for its details, and the
    // placeholder skill is masked and takes no taps, learned or not.
    const bool learned = skill && skill->isLearn();
    const bool placeholder = skillId == SkillResCfg::getEmptySkillId();
    if (learned) {
        m_skillLvLabels[slot] = kit::addNumber(frame, "", kit::kSmallDigits, SkillPage::getLevelPlace());
    }
    if (!learned || placeholder) kit::addPicture(frame, "UIEquipRes/jinengzhezhao.png");
    frame->setTouchEnabled(!placeholder);
}

void HeroPropertyInfo::spriteTouchEvent(int tag) {
    log("[%s][%d], tag:%d", __func__, __LINE__, tag);
    // Turns the tag back into a slot: tag 4 opens the skill in slot 2. Tags outside the skill
    // range that are not the weapon's do nothing.
    if (tag >= kFirstSkillTag && tag < kFirstSkillTag + static_cast<int>(kSkillSlotCount)) {
        game().switchToSkillInfoView(m_heroId, SkillRef{static_cast<uint32_t>(tag - kFirstSkillTag)});
    } else if (tag == kWeaponTag) {
        game().switchToWeaponPropertyInfo(m_heroId);
    }
}

// Writes into the existing labels, so a skill upgrade needs no new page. Slots that were not
// learned when the page was built have no label and are passed over; setProNode has to run for
// them to get one.
void HeroPropertyInfo::showSkillLevels() {
    const Hero* hero = game().getHero(m_heroId);
    if (!hero) return;
    for (const auto& [slot, label] : m_skillLvLabels) {
        // Levels are counted from 0 inside and from 1 on the screen, so a level of 0 reads as 1.
        label->setString(std::to_string(SkillPage::getLevel(hero->getSkill(slot)) + 1));
    }
}

void HeroPropertyInfo::addWeapon(const Sanctity* weapon, const Vec2& rowStart) {
    TouchSprite* frame = addSlotFrame(m_proNode, rowStart);
    const Size size = frame->getContentSize();
    const float left = rowStart.x + size.width + kGap;
    // The empty frame is left in place but takes no taps, and the word for none stands beside it
    // at half the frame's height.
    if (!weapon) {
        frame->setTouchEnabled(false);
        kit::addLabel(m_proNode, "无", kFontSize, {left + size.width, rowStart.y - size.height / 2}, kTextColor);
        return;
    }

    frame->setTag(kWeaponTag);
    frame->onTap([this, frame] { spriteTouchEvent(frame->getTag()); });
    const SancPeriod period = weapon->getPeriod();
    kit::add(frame, SancAni::create(period));

    const SancRes* res = game().getSancRes(weapon->getResId());
    const SancResCfg& rules = *game().getSancResCfg();
    // A weapon without a record gets a blank name, while its level and form are still shown,
    // because their texts come from the weapon's period and the general rules.
    Node* name = kit::addLabel(m_proNode, res ? res->getName() : "", kFontSize,
                               {left, rowStart.y - 30, kAnchorMiddleLeft}, {255, 241, 46});
    kit::addLabel(m_proNode, format("LV%d/%d", weapon->getLv(), rules.getMaxLv(period)), kFontSize,
                  Place::rightOf(name, 90), kTextColor);
    kit::addLabel(m_proNode, format("形态:    %s", rules.getPeriodName(period).c_str()), kFontSize,
                  {left, rowStart.y - 70, kAnchorTopLeft}, kTextColor);
}

void HeroPropertyInfo::setRelationNode() {
    resetPage(m_relationNode);
    const HeroRes* res = kit::lookUpHero(m_heroId).res;
    // The page has been emptied by now, so a hero without a record leaves it blank.
    if (!res) return;

    float top = kSkillsTop;
    for (int i = 0; i < res->getRelationCount(); ++i) {
        const HeroRelation* relation = ResPool::getRelationPool()->getRes(res->getRelationId(i));
        // A missing relation is skipped before top moves, so it leaves no hole in the list.
        if (!relation) continue;
        Node* name = kit::addLabel(m_relationNode, relation->getName(), kFontSize, {kPageMargin, top, kAnchorTopLeft});
        kit::addLabel(m_relationNode, "已激活", kFontSize, Place::rightOf(name, 30), kTextColor);
        kit::addLabel(m_relationNode, describeRelation(*relation, res->getResId()), kFontSize,
                      {kPageMargin, top - 45, kAnchorTopLeft}, kTextColor);
        // Each entry takes 115, with its description 45 below its name: the names stand at 532,
        // 417, 302 and so on, the first description at 487.
        top -= 115;
    }
    kit::addLabel(m_relationNode, "同品质英雄上阵才可激活", kFontSize, Place::inside(kAnchorMiddleBottom), kTextColor);
}
