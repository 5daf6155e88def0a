/*
 * Checks how a hero's values come together from his own base, equipment, weapon and skills, and
 * how he gains levels and quality. armedHero() builds a hero with a known attack, and teach() adds
 * a skill and refreshes the values he has taken from his skills. Both write rows into the shared
 * pools first, since the items hold only ids and look up the rest there. Other tests feed in
 * numbers beyond the arrays and limits, which must count as nothing.
 */
#include <gtest/gtest.h>
#include <memory>
#include <utility>

#include "config/ResPool.h"
#include "config/equip/EquRes.h"
#include "config/equip/SancRes.h"
#include "config/skill/KeepEffectRes.h"
#include "config/skill/SkillEffectRes.h"
#include "config/skill/SkillRes.h"
#include "model/item/Equipment.h"
#include "model/item/Hero.h"
#include "model/item/Sanctity.h"
#include "model/item/Skill.h"
#include "tests/model/SmallGame.h"

namespace {

class Heroes : public SmallGame {
protected:
    static constexpr uint32_t kWeapon = 8001;
    static constexpr uint32_t kSkill = 6001;

    // Attack: 100 of its own, 50 from a ring and 50 from a weapon of the second period at level 3.
    static Hero* armedHero() {
        add(ResPool::getEquPool(), {.id = 4001, .type = kEquRing});
        // In the second period the first two additions count, 1 crit and 10 attack; the 100 and
        // 1000 would give away a later one counted too early. The other 40 of the weapon's 50
        // attack come from the effect of 10 at level 3.
        add(ResPool::getSancResPool(), {.id = kWeapon,
                                        .property = {kHeroAtk, kHeroHp},
                                        .effect = {10, 20},
                                        .additionPro = {kHeroCrit, kHeroAtk, kHeroAtk, kHeroAtk},
                                        .additionValue = {1, 10, 100, 1000}});
        Equipment* ring = addEqu(7);
        ring->setResId(4001);
        ring->setBaseProType(kHeroAtk);
        ring->setBaseValue(30);
        ring->setStrongValue(15);
        ring->setProValue(kHeroAtk, 5);
        ring->setProValue(kHeroPhyResist, 9);
        auto weapon = std::make_unique<Sanctity>();
        weapon->setResId(kWeapon);
        weapon->setPeriod(kPeriodParasite);
        weapon->setLv(3);

        Hero* hero = addHero(1);
        hero->setProBaseValue(kHeroAtk, 100);
        hero->setEqu(ring);
        hero->setSanctity(std::move(weapon));
        return hero;
    }

    // One effect whose lasting effects add 10% attack and 3 crit at the first level, and lower the attack.
    static Skill* teach(Hero* hero, SkillType type, SkillTarget target) {
        // 36999 below and 16999 in the skill's list have no row, so looking them up must skip
        // them. The ids are the same in every call, so the latest type and target must be the ones
        // in force.
        add(ResPool::getKeepEffectResPool(), {.id = 36001, .fightEffect = kEffectAddAtk, .keepValue = {10, 20}});
        add(ResPool::getKeepEffectResPool(), {.id = 36002, .fightEffect = kEffectAddCrit, .keepValue = {3, 4}});
        add(ResPool::getKeepEffectResPool(), {.id = 36003, .fightEffect = kEffectReduceAtk, .keepValue = {50, 50}});
        add(ResPool::getKeepEffectResPool(), {.id = 36004, .fightEffect = kEffectStun, .keepValue = {1, 1}});
        add(ResPool::getSkillEffectResPool(), {.id = 16001,
                                               .skillType = type,
                                               .skillTarget = target,
                                               .keepEffectResId = {36001, 36002, 36003, 36004, 36999}});
        add(ResPool::getSkillPool(), {.id = kSkill, .skillEffectList = {16001, 16999}});
        hero->setSkill(kSkillSlot2, std::make_unique<Skill>());
        Skill* skill = hero->getSkill(kSkillSlot2);
        skill->setResId(kSkill);
        skill->learn();
        // The hero keeps the sum of his skills' values, so it must be refreshed after learning or
        // the totals would miss the new skill.
        hero->freshSkillProperty();
        return skill;
    }
};

// Attack is 100 + 50 + 50 = 200 in battle, and the ring's 50 is 30 + 15 + 5. The skill adds 10% of
// 200, so the total is 220, and the lowering effect is not subtracted. The crit of 31 is the
// weapon's 1 and 30 from the skill. The ring's 9 of kHeroPhyResist is left out of the sum.
TEST_F(Heroes, AddUpEquipmentWeaponAndSkillsButFightWithoutTheSkills) {
    Hero* hero = armedHero();
    teach(hero, kSkillPassive, kTargetSelf);
    EXPECT_EQ(hero->getEquId(kEquRing), 7u);
    EXPECT_EQ(hero->getEquProValue(kHeroAtk), 50u);
    EXPECT_EQ(hero->getEquProValue(kHeroPhyResist), 0u);
    EXPECT_EQ(hero->getSancProValue(kHeroAtk), 50u);
    EXPECT_EQ(hero->getBattleValue(kHeroAtk), 200u);
    EXPECT_EQ(hero->getProTotalValue(kHeroAtk), 220u);
    EXPECT_EQ(hero->getProTotalValue(kHeroCrit), 31u);
}

// An active skill adds nothing lasting, and a passive one counts only if aimed at its owner. A
// halo on all allies includes him, so he gains 10% of 200.
TEST_F(Heroes, GainFromHalosAndFromPassiveSkillsAimedAtThemselves) {
    const struct {
        SkillType type;
        SkillTarget target;
        uint32_t attack;
    } cases[] = {
        {kSkillActive, kTargetSelf, 0},
        {kSkillPassive, kTargetAllAllies, 0},
        {kSkillPassive, kTargetSelf, 20},
        {kSkillHalo, kTargetAllAllies, 20},
    };
    Hero* hero = armedHero();
    for (const auto& [type, target, attack] : cases) {
        EXPECT_EQ(teach(hero, type, target)->getProValue(kHeroAtk), attack) << type << ' ' << target;
    }
}

// Each number would index past the end of an array or name a slot that does not exist. Reading
// must then give 0 or null, and writing must change nothing.
TEST_F(Heroes, IgnoreNumbersFromTheServerThatAreOutOfRange) {
    Hero* hero = armedHero();
    teach(hero, kSkillPassive, kTargetSelf)->setLevel(SkillLevel(5));
    hero->freshSkillProperty();
    hero->getSanctity()->setPeriod(SancPeriod(0xFFFFFFFF));
    hero->setProBaseValue(kHeroStun, 1);
    hero->setEqu(EquipPos(4), 1);
    hero->setSkill(SkillRef(4), std::make_unique<Skill>());
    addEqu(8)->setProValue(kHeroStun, 1);

    EXPECT_EQ(hero->getSkillProValue(kHeroAtk), 0u);
    EXPECT_EQ(hero->getSanctity()->getBasePro(kHeroAtk), 0u);
    EXPECT_EQ(hero->getProTotalValue(kHeroStun), 0u);
    EXPECT_EQ(hero->getEquId(EquipPos(4)), 0u);
    EXPECT_EQ(hero->getSkill(SkillRef(4)), nullptr);
}

TEST_F(Heroes, LevelUpToTheirLimit) {
    // Each level takes 100 and the hero starts with 40. 175 makes 215, which is two levels and 15
    // left. At the limit of 5 the rest stops at a full 100. Without a level gained, addLvExp()
    // returns the new experience, otherwise 0.
    const struct {
        uint32_t startLv, exp, lv, rest;
    } cases[] = {{1, 59, 1, 99}, {1, 60, 2, 0}, {1, 175, 3, 15}, {1, 9999, 5, 100}, {5, 500, 5, 100}};
    for (const auto& [startLv, exp, lv, rest] : cases) {
        Hero* hero = addHero(1, kQualityWhite, 0, startLv);
        hero->setMaxLv(5);
        hero->setLvMaxExp(100);
        hero->setLvCurExp(40);
        EXPECT_EQ(hero->addLvExp(exp), lv > startLv ? 0 : rest) << exp;
        EXPECT_EQ(std::pair(hero->getLv(), hero->getLvCurExp()), std::pair(lv, rest)) << exp;
    }
}

// From blue at exceed level 1 the steps are blue 2, then purple 0, 1 and 2, ranked 5 to 8. After
// that evolution() returns something other than 0, which ends the loop.
TEST_F(Heroes, EvolveThroughTheExceedLevelsToPurple) {
    Hero* hero = addHero(1, kQualityBlue, 1);
    hero->setMaxExceedLv(2);
    IdList ranks;
    while (hero->evolution() == 0) ranks.push_back(hero->getQualityExceedLv());
    EXPECT_EQ(ranks, (IdList{5, 6, 7, 8}));
    EXPECT_EQ(hero->getQuality(), kQualityPurple);
}

TEST_F(Heroes, EquipmentListsOnlyItsFirstTenProperties) {
    Equipment* equ = addEqu(1);
    equ->setProValue(kHeroCrit, 4);
    equ->setProValue(kHeroBeHealed, 6);
    equ->setProValue(kHeroMagicResist, 8);
    // Only crit and kHeroBeHealed, numbers 2 and 9, are listed, as kHeroMagicResist lies beyond
    // the first ten. An index past the list gives the type 10, one above the last listed, and the
    // value 0.
    EXPECT_EQ(equ->getPropertyCount(), 2);
    EXPECT_EQ(collect(3, [&](int i) { return equ->getPropertyType(i); }), (IdList{2, 9, 10}));
    EXPECT_EQ(collect(3, [&](int i) { return equ->getPropertyValue(i); }), (IdList{4, 6, 0}));
}

}  // namespace
