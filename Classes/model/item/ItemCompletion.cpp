/*
 * Looks up the kind of a hero or piece and derives the remaining fields from the configuration.
 * For a hero the order matters: the weapon's id, then the base properties, then the skills, whose
 * percentages are taken from both. A bad skill level is found only in the last step, so a hero
 * refused for it already has his new properties and earlier skills.
 */
#include "model/item/ItemCompletion.h"

#include "config/ResPool.h"
#include "config/equip/EquRes.h"
#include "config/equip/EquResCfg.h"
#include "config/hero/HeroRes.h"
#include "config/hero/HeroResCfg.h"
#include "config/skill/SkillResCfg.h"
#include "model/item/Hero.h"
#include "stage/base/Log.h"

namespace {

void deriveProperties(Hero& hero, const HeroRes& kind) {
    const HeroResCfg* rules = ResPool::getHeroResCfg();
    hero.setLeadNeed(rules->getQualityExceedLead(hero.getQuality(), hero.getExceedLv()));
    hero.setAtkType(kind.getHurtType());
    hero.setProBaseValue(kHeroHp, rules->MajorAttribute(&hero, kind.getBaseHp(), 0));
    hero.setProBaseValue(kHeroAtk, rules->MajorAttribute(&hero, kind.getBaseAttack(), 0));
    hero.setProBaseValue(kHeroCrit, rules->MinorAttribute(&hero, kind.getBaseCrit(), 0));
    hero.setProBaseValue(kHeroTenacity, rules->MinorAttribute(&hero, kind.getBaseTenacity(), 0));
    hero.setProBaseValue(kHeroHit, rules->MinorAttribute(&hero, kind.getBaseHit(), 0));
    hero.setProBaseValue(kHeroDodge, rules->MinorAttribute(&hero, kind.getBaseMiss(), 0));
}

// False when a learnt skill has a level that does not exist.
bool addSkills(Hero& hero, const HeroRes& kind, const SkillLevels& levels) {
    for (uint32_t slot = 0; slot < kSkillSlotCount; ++slot) {
        auto skill = std::make_unique<Skill>();
        skill->setResId(kind.getSkillId(slot));
        // A slot opens with the hero's quality. Below that, the skill is still placed with its id
        // but stays unlearnt, so it adds nothing and its level is not checked.
        if (hero.getQuality() >= SkillResCfg::getSkillEnableQuality(slot)) {
            if (levels[slot] >= kSkillLevelCount) return false;
            skill->learn();
            // Has to follow learn, which puts the skill back to the first level.
            skill->setLevel(SkillLevel{levels[slot]});
        }
        hero.setSkill(SkillRef{slot}, std::move(skill));
        // The order of the slots does not matter here, since getBattleValue leaves skills out.
        hero.getSkill(SkillRef{slot})->freshFightProperty(&hero);
    }
    return true;
}

}  // namespace

bool completeHero(Hero& hero, const SkillLevels& skillLevels, const char* caller) {
    const HeroRes* kind = ResPool::getHeroPool()->getRes(hero.getResId());
    if (!kind) {
        stage::log("[%s][%d], error! no find heroRes! %x\n", caller, __LINE__, hero.getResId());
        return false;
    }
    Sanctity& weapon = *hero.getSanctity();
    // Tested before the first write, so a hero refused here is unchanged.
    if (hero.getQuality() >= kQualityCount || weapon.getPeriod() >= kSancPeriodCount) return false;

    // This also finds the weapon's record, without which the weapon would add 0 to the values that
    // the skills build on.
    weapon.setResId(kind->getSancResId());
    deriveProperties(hero, *kind);
    return addSkills(hero, *kind, skillLevels);
}

bool completeEquipment(Equipment& piece) {
    const EquRes* kind = ResPool::getEquPool()->getRes(piece.getResId());
    if (!kind) return false;
    const EquResCfg* rules = ResPool::getEquResCfg();
    piece.setQuality(kind->getQuality());
    piece.setBaseProType(rules->getBasePro(kind->getType()));
    // Reads the base value and level, which the caller must have set.
    piece.setStrongValue(rules->getUpgradeEffect(piece.getBaseValue(), piece.getLv()));
    return true;
}
