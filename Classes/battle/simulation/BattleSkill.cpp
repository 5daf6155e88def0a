/*
 * Builds a fighter's skill from its config record and tracks when it may be used again. The effect
 * steps are created with the record and later carry the targets chosen for them. The level sets
 * the length of the cool-down, which starts on use and falls by one with each reduction until zero
 * means ready.
 */
#include "battle/simulation/BattleSkill.h"

#include "battle/simulation/BattleHero.h"
#include "config/skill/SkillEffectRes.h"
#include "config/skill/SkillRes.h"
#include "stage/base/Log.h"

BattleSkill::BattleSkill(const SkillRes& res, uint32_t level) : m_level(level) {
    setSkillRes(res);
}

void BattleSkill::setSkillRes(const SkillRes& res) {
    m_res = &res;
    m_effects.clear();

    const int count = res.getSkillEffectCount();
    for (int step = 0; step < count; ++step) {
        const SkillEffectRes* effectRes = res.getSkillEffect(step);
        if (!effectRes) continue;

        const auto effect = stage::makeRef<BattleSkillEffect>();
        effect->setSkillEffectRes(effectRes);
        // Step indices of 1, 1 and 2 give true, false and false. The last step never continues,
        // and the bound is tested first so that no step past the end is read.
        effect->setIsContinue(step + 1 < count && res.getSkillEffectIndex(step) == res.getSkillEffectIndex(step + 1));
        m_effects.push_back(effect);
    }
}

// The first step speaks for the whole skill; one without steps counts as active.
bool BattleSkill::isPassive() const {
    return !m_effects.empty() && m_effects.front()->getSkillEffectRes()->getSkillType() != kSkillActive;
}

// The next round begin takes the extra one off again.
void BattleSkill::resetCoolTimes() {
    // A cool-down of 2 is stored as 3. The next two rounds begin with 2 and 1 and are blocked; the
    // one after reaches 0.
    m_coolTimes = m_res->getCoolRound(m_level) + 1;
}

void BattleSkill::reduceCoolTimes() {
    if (m_coolTimes > 0) --m_coolTimes;
}

void BattleSkill::printSkillTarget() const {
    for (int step = 0; step < getSkillEffectCount(); ++step) {
        const FighterList& targets = m_effects[step]->getSkillTarget();
        const int count = static_cast<int>(targets.size());
        for (int i = 0; i < count; ++i) {
            stage::log("(%d, %d/%d), %d, %d", step, i, count, targets[i]->isEnemy(), targets[i]->getLayoutPos());
        }
    }
}
