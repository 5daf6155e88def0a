/*
 * Sums a hero's fight properties on demand from stored base values, worn equipment, the weapon and
 * the skills. Equipment is held as item ids and looked up at each read, so a change to a piece
 * shows at once. Skill values are instead cached in the skills and worked out from getBattleValue,
 * so freshSkillProperty has to run after equipment, weapon or base values change. Levelling and
 * evolving move only the counters; the base values stay as last set.
 */
#include "model/item/Hero.h"

#include <algorithm>

#include "config/ResPool.h"
#include "config/equip/EquRes.h"
#include "config/hero/HeroEvolvePool.h"
#include "config/hero/HeroResCfg.h"
#include "model/item/Equipment.h"
#include "model/item/Skill.h"
#include "model/pool/EquPool.h"
#include "stage/base/Log.h"

const HeroEvolveCfg* Hero::getEvolveStep() const {
    return ResPool::getHeroEvolvePool()->getRes(m_quality, m_exceedLv);
}

uint32_t Hero::getLevelCap() const {
    const HeroEvolveCfg* step = getEvolveStep();
    return step ? step->getMaxLv() : m_lv;
}

void Hero::setEqu(Equipment::EquipPos slot, uint32_t equId) {
    if (slot < m_equId.size()) m_equId[slot] = equId;
}

void Hero::setEqu(const Equipment* equ) {
    if (!equ) return;
    if (const EquRes* res = ResPool::getEquPool()->getRes(equ->getResId())) setEqu(res->getType(), equ->getItemId());
}

uint32_t Hero::getEquId(Equipment::EquipPos slot) const {
    return entryAt(m_equId, slot);
}

// Empties the first slot that holds the id, 0 being the mark of an empty slot. An id that no slot
// holds changes nothing.
void Hero::resetEqu(uint32_t equId) {
    const auto found = std::find(m_equId.begin(), m_equId.end(), equId);
    if (found != m_equId.end()) *found = 0;
}

void Hero::setSkill(Skill::SkillRef slot, std::unique_ptr<Skill> skill) {
    if (slot < m_skillArr.size()) m_skillArr[slot] = std::move(skill);
}

Skill* Hero::getSkill(Skill::SkillRef slot) const {
    return slot < m_skillArr.size() ? m_skillArr[slot].get() : nullptr;
}

void Hero::freshSkillProperty() {
    for (const auto& skill : m_skillArr) {
        if (skill && skill->isLearn()) skill->freshFightProperty(this);
    }
}

void Hero::setProBaseValue(HeroProperty property, uint32_t value) {
    if (property < m_fightProperty.size()) m_fightProperty[property] = value;
}

uint32_t Hero::getProBaseValue(HeroProperty property) const {
    return entryAt(m_fightProperty, property);
}

// A piece counts through its extra property and, when its base type matches, its base and strong
// values: extra 30, base 100 and strong 20 on the same property give 150. An id whose piece the
// pool does not find adds nothing.
uint32_t Hero::getEquProValue(HeroProperty property) const {
    if (property >= kEquPropertyCount) return 0;
    uint32_t sum = 0;
    for (const uint32_t equId : m_equId) {
        const Equipment* equ = equId == 0 ? nullptr : EquPool::getEquPool()->getEquInfo(equId);
        if (!equ) continue;
        sum += equ->getProValue(property);
        if (equ->getBaseProType() == property) sum += equ->getBaseValue() + equ->getStrongValue();
    }
    return sum;
}

uint32_t Hero::getSancProValue(HeroProperty property) const {
    return m_sanctity ? m_sanctity->getAllPro(property) : 0;
}

uint32_t Hero::getSkillProValue(HeroProperty property) const {
    uint32_t sum = 0;
    for (const auto& skill : m_skillArr) {
        if (skill) sum += skill->getProValue(property);
    }
    return sum;
}

uint32_t Hero::getAddProValue(HeroProperty property) const {
    return getEquProValue(property) + getSkillProValue(property) + getSancProValue(property);
}

uint32_t Hero::getProTotalValue(HeroProperty property) const {
    return getProBaseValue(property) + getAddProValue(property);
}

// Skills work out their percentages from this value. Counting skills in it would make each refresh
// build on the result of the one before.
uint32_t Hero::getBattleValue(HeroProperty property) const {
    return getProBaseValue(property) + getEquProValue(property) + getSancProValue(property);
}

// Each level gained in one call costs the same m_lvMaxExp. At level 4 of 10 with 30 of 100, a gain
// of 250 makes 280, which pays for two levels and leaves level 6 with 80.
int Hero::upgrade(uint32_t exp) {
    uint32_t total = m_lvCurExp + exp;
    if (m_lv == m_maxLv || total < m_lvMaxExp) return -1;
    while (total >= m_lvMaxExp && m_lv < m_maxLv) {
        total -= m_lvMaxExp;
        ++m_lv;
    }
    // More than a full level can be left over only once the top level stops the loop; the rest is
    // dropped and the bar stays full.
    m_lvCurExp = std::min(total, m_lvMaxExp);
    return 0;
}

uint32_t Hero::addLvExp(uint32_t exp) {
    if (upgrade(exp) == 0) return 0;
    // upgrade changes nothing when it gives -1, so the gain is added here. The sum is taken in 64
    // bits so that a huge gain ends at the cap instead of wrapping to a small number.
    m_lvCurExp = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{m_lvCurExp} + exp, m_lvMaxExp));
    return m_lvCurExp;
}

// Uses up the steps within the quality first, then moves to the next quality at step 0.
// m_maxExceedLv is left at the value set for the old quality. A purple hero on his last step gets
// -1.
int Hero::evolution() {
    if (m_exceedLv < m_maxExceedLv) {
        ++m_exceedLv;
        return 0;
    }
    if (m_quality >= kQualityPurple) return -1;
    m_quality = static_cast<HeroQuality>(m_quality + 1);
    m_exceedLv = 0;
    return 0;
}

uint32_t Hero::getQualityExceedLv() const {
    const HeroResCfg* rules = ResPool::getHeroResCfg();
    uint32_t steps = m_exceedLv;
    for (uint32_t quality = 0; quality < m_quality && quality < kQualityCount; ++quality) {
        // The 1 added is the move to the next quality. If the two lower qualities allow 1 and 2
        // steps, a hero one step into the third counts (1 + 1) + (2 + 1) + 1 = 6.
        steps += (rules ? rules->getMaxExceedLv(quality) : 0) + 1;
    }
    return steps;
}

void Hero::printHeroInfo() const {
    stage::log("[%s][%d], Hero Info", __func__, __LINE__);
    stage::log("m_resId:%d", getResId());
    stage::log("m_itemId:%d", getItemId());
    stage::log("m_quality:%d", m_quality);
    stage::log("m_lv:%d", m_lv);
    stage::log("m_exceedLv:%d", m_exceedLv);
    stage::log("m_maxExceedLv:%d", m_maxExceedLv);
    stage::log("m_maxLv:%d", m_maxLv);
    stage::log("m_lvMaxExp:%d", m_lvMaxExp);
    stage::log("m_lvCurExp:%d", m_lvCurExp);
    stage::log("m_leadNeed:%d", m_leadNeed);
    stage::log("m_atkType:%d", m_atkType);
    stage::log("m_bProtected:%d", m_bProtected);
    printValues("m_fightProperty:", m_fightProperty);
    printValues("m_equId:", m_equId);
    IdList skillIds;
    // An empty slot is listed as 0, so that positions in the log match the slots.
    for (const auto& skill : m_skillArr) skillIds.push_back(skill ? skill->getResId() : 0);
    printValues("m_skillArr:", skillIds);
}
