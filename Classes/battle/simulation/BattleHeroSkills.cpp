// Which skill a fighter uses on its turn, and on whom.
#include "battle/simulation/BattleHero.h"

#include "battle/simulation/BattleLayout.h"
#include "config/ResPool.h"
#include "config/hero/HeroRes.h"
#include "config/skill/SkillEffectRes.h"
#include "config/skill/SkillRes.h"
#include "framework/RZEngine.h"
#include "stage/base/Log.h"

#include <algorithm>

using engine::RZEngine;

namespace {

constexpr uint32_t kSkillSyncGain = 10;

void printSkills(const char* label, const stage::RefVector<BattleSkill>& skills) {
    int index = 0;
    for (const BattleSkill* skill : skills) {
        const SkillRes& res = *skill->getSkillRes();
        stage::log("%s:%d, %d, %s", label, index++, res.getSync(), res.getName().c_str());
    }
}

uint32_t battleHpOf(const BattleHero* hero) {
    return hero->getCurProperty(kHeroBattleHp);
}

// Works on its own copy, so the caller's list stays whole. A fighter whose position has no row is
// in none of the three rows and drops out.
FighterList inRow(FighterList fighters, BattleLayout::Row row) {
    std::erase_if(fighters, [row](const BattleHero* hero) {
        return BattleLayout::getRowIndex(hero->getBelongLayout(), hero->getLayoutPos()) != row;
    });
    return fighters;
}

// On equal HP the one listed first is chosen.
FighterList weakestOne(const FighterList& fighters) {
    if (fighters.empty()) return {};
    return {*std::ranges::min_element(fighters, {}, battleHpOf)};
}

// Drops the healthiest until `kept` are left, and the rest stay in their order: 50, 80, 30 and 60
// HP with three kept become 50, 30 and 60. A list that is short enough comes back unchanged.
FighterList withoutStrongest(FighterList fighters, size_t kept) {
    while (fighters.size() > kept) fighters.erase(std::ranges::max_element(fighters, {}, battleHpOf));
    return fighters;
}

FighterList firstOf(FighterList fighters) {
    if (!fighters.empty()) fighters.resize(1);
    return fighters;
}

FighterList living(FighterList fighters) {
    std::erase_if(fighters, [](const BattleHero* hero) { return hero->isDead(); });
    return fighters;
}

}  // namespace

// Fills the two skill lists. The normal skill is learned at level 0 and goes to the active list
// whatever its type, while learned slot skills are parted by isPassive. Ids without a record are
// skipped.
void BattleHero::learnSkills(const Hero& hero) {
    const auto learn = [this](uint32_t skillId, uint32_t level, bool mayBePassive) {
        const SkillRes* res = ResPool::getSkillPool()->getRes(skillId);
        if (!res) return;
        const auto skill = stage::makeRef<BattleSkill>(*res, level);
        (mayBePassive && skill->isPassive() ? m_passiveSkills : m_activeSkills).push_back(skill);
    };

    if (const HeroRes* res = ResPool::getHeroPool()->getRes(getResId())) learn(res->getNormalSkillId(), 0, false);
    for (uint32_t slot = 0; slot < kSkillSlotCount; ++slot) {
        const Skill* skill = hero.getSkill(static_cast<SkillRef>(slot));
        if (skill && skill->isLearn()) learn(skill->getResId(), skill->getLevel(), true);
    }

    printSkills("before", m_activeSkills);
    // The ascending order is relied upon elsewhere: decideSkill starts at the back with the most
    // demanding skill, and tryUseSkill treats the front one as the skill that earns sync instead
    // of spending it.
    m_activeSkills.sort([](const BattleSkill* a, const BattleSkill* b) {
        return a->getSkillRes()->getSync() < b->getSkillRes()->getSync();
    });
    printSkills("after", m_activeSkills);
}

// Tries the skills from the highest sync requirement down and stops at the first that can be used.
// With requirements of 0, 50 and 100 and a sync of 60, the 100 is refused, the 50 gets its chance,
// and the 0 is the fallback. If all fail, m_battleSkill stays null and the fighter has no skill
// this turn.
void BattleHero::decideSkill(const FighterList& allies, const FighterList& enemies) {
    m_battleSkill = nullptr;

    size_t usable = m_activeSkills.size();
    if (m_current[kHeroStun] != 0) usable = 0;
    if (m_current[kHeroSilence] != 0) usable = std::min<size_t>(m_activeSkills.size(), 1);

    while (usable > 0) {
        if (tryUseSkill(m_activeSkills[--usable], allies, enemies)) return;
    }
}

// The checks run from cool-down through sync and chance to targets, and nothing is spent until all
// have passed. A skill that fails its roll or finds no target therefore keeps its cool-down at
// zero and costs no sync, and decideSkill can go on to the next.
bool BattleHero::tryUseSkill(BattleSkill* skill, const FighterList& allies, const FighterList& enemies) {
    if (skill->getCoolTimes() != 0) return false;

    const SkillRes& res = *skill->getSkillRes();
    stage::log("sync:%d, %d", res.getSync(), m_sync);
    if (res.getSync() > m_sync) return false;
    if (!RZEngine::isHappenByRate(static_cast<int>(res.getProbability(skill->getSkillLevel())))) return false;
    stage::log("excute normal skill:%s", res.getName().c_str());
    if (!decideTarget(skill, allies, enemies)) return false;

    skill->resetCoolTimes();
    m_battleSkill = skill;
    // The front skill builds up what the others spend; each of those pays its own requirement.
    if (skill == m_activeSkills.front()) {
        addSanRate(kSkillSyncGain);
    } else {
        reduceSanRate(res.getSync());
    }
    updateSync();
    return true;
}

// Chooses targets for all steps in order, because a step may refer to those of the step before.
// Only the first step decides whether the skill can be used: later ones may come out empty, and a
// skill without steps passes. The targets are overwritten even when the result is false.
bool BattleHero::decideTarget(BattleSkill* skill, const FighterList& allies, const FighterList& enemies) {
    for (BattleSkillEffect* effect : skill->getSkillEffects()) {
        effect->setSkillTarget(getTarget(effect->getSkillEffectRes()->getSkillTargetType(), allies, enemies));
    }
    const BattleSkillEffect* first = skill->getSkillEffect(0);
    return !first || !first->getSkillTarget().empty();
}

// Remembers each choice for kTargetPrevious. In a first step that rule reaches back to the last
// choice of an earlier skill or attempt, which is why the dead are filtered out of it.
FighterList BattleHero::getTarget(SkillTarget rule, const FighterList& allies, const FighterList& enemies) {
    m_lastTargets = findTargets(rule, allies, enemies);
    return m_lastTargets;
}

// Allies and enemies are meant from this fighter's side. Both lists are used as passed; only the
// remembered targets are checked for the dead here.
FighterList BattleHero::findTargets(SkillTarget rule, const FighterList& allies, const FighterList& enemies) {
    switch (rule) {
        case kTargetNearestEnemy: return firstOf(sortAtkPos(enemies));
        case kTargetEnemyFrontRow: return inRow(enemies, BattleLayout::kFrontRow);
        case kTargetEnemySecondRow: return inRow(enemies, BattleLayout::kSecondRow);
        case kTargetEnemyThirdRow: return inRow(enemies, BattleLayout::kThirdRow);
        case kTargetTwoEnemies: return getRandomItem(enemies, 2);
        case kTargetThreeEnemies: return getRandomItem(enemies, 3);
        case kTargetAllEnemies: return enemies;
        case kTargetAllyFrontRow: return inRow(allies, BattleLayout::kFrontRow);
        case kTargetAllySecondRow: return inRow(allies, BattleLayout::kSecondRow);
        case kTargetAllyThirdRow: return inRow(allies, BattleLayout::kThirdRow);
        case kTargetWeakestAlly: return weakestOne(allies);
        case kTargetThreeWeakestAllies: return withoutStrongest(allies, 3);
        case kTargetAllAllies: return allies;
        case kTargetSelf: return {this};
        case kTargetTwoAllies: return getRandomItem(allies, 2);
        case kTargetPrevious: return living(m_lastTargets);
        case kTargetUnused: stage::log("[%s][%d], ERROR!", "getTarget", __LINE__); return {};
    }
    // An unknown rule gives no targets, so a skill that begins with one is refused by
    // decideTarget.
    stage::log("[%s][%d], ERROR, %d", "getTarget", __LINE__, rule);
    return {};
}

// Orders enemies by row from front to back, and within a row by distance, so a distant front-row
// enemy still comes before a close one behind. Enemies without a row are left out.
FighterList BattleHero::sortAtkPos(const FighterList& enemies) const {
    const stage::Vec2 home = BattleLayout::getCoordinate(m_lineupId, m_layoutPos);

    FighterList order;
    for (const BattleLayout::Row row : {BattleLayout::kFrontRow, BattleLayout::kSecondRow, BattleLayout::kThirdRow}) {
        // The index parts enemies that are equally far.
        std::map<uint32_t, BattleHero*> byDistance;
        uint32_t index = 0;
        for (BattleHero* enemy : inRow(enemies, row)) {
            const stage::Vec2 gap = BattleLayout::getEnemyCoordinate(enemy->m_lineupId, enemy->m_layoutPos) - home;
            // Squared distance orders just as well as the distance itself. Within one row the y
            // gap is the same for enemies of one formation, so the column decides: one step of 84
            // to the side adds 7056, two steps add 28224.
            byDistance[static_cast<uint32_t>(gap.x * gap.x + gap.y * gap.y) + index++] = enemy;
        }
        for (const auto& [distance, enemy] : byDistance) order.push_back(enemy);
    }
    return order;
}

// Draws without repeats, in random order. If there are no more fighters than asked for, all come
// back in their given order and no random number is used.
FighterList BattleHero::getRandomItem(FighterList fighters, size_t count) {
    if (count >= fighters.size()) return fighters;

    FighterList drawn;
    while (drawn.size() < count) {
        // The range shrinks with the list: of five fighters, the first draw is from 0 to 4 and the
        // second from 0 to 3.
        const auto pick = fighters.begin() + RZEngine::getRandomNumIn(0, static_cast<int>(fighters.size()) - 1);
        drawn.push_back(*pick);
        fighters.erase(pick);
    }
    return drawn;
}

// Refers to the skill that decideSkill last chose; false if there is none or the hero has no
// record.
bool BattleHero::isUltimateSkill() const {
    const HeroRes* res = ResPool::getHeroPool()->getRes(getResId());
    return res && m_battleSkill && res->getSkillId(kSkillSlotUltimate) == m_battleSkill->getSkillRes()->getResId();
}

// Only active skills cool down; passive ones are not touched.
void BattleHero::freshCoolRound() {
    for (BattleSkill* skill : m_activeSkills) skill->reduceCoolTimes();
}
