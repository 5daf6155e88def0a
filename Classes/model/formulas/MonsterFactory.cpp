// Turns a monster record into a hero that can fight.
#include "config/ResPool.h"
#include "config/hero/HeroRes.h"
#include "config/skill/SkillResCfg.h"
#include "config/story/MonsterRes.h"
#include "model/Model.h"
#include "model/item/Hero.h"
#include "model/player/GMPlayer.h"
#include "stage/base/Log.h"
#include "stage/base/RefPtr.h"

namespace {

// Builds a complete Hero from a monster's configuration record, so that a battle can treat both
// alike. createMonster finds the hero kind first, then fills in id, level, quality and base values
// from the record, and takes the weapon and skills from the kind through the two helpers.
std::unique_ptr<Sanctity> plainWeapon(const HeroRes& kind) {
    auto weapon = std::make_unique<Sanctity>();
    weapon->setResId(kind.getSancResId());
    weapon->setPeriod(kPeriodEquip);
    weapon->setLv(1);
    return weapon;
}

std::unique_ptr<Skill> skillAt(const HeroRes& kind, SkillRef slot, HeroQuality quality) {
    auto skill = std::make_unique<Skill>();
    skill->setResId(kind.getSkillId(slot));
    // The skill is set in its slot even when the quality is too low; it is then merely not learnt.
    if (quality >= SkillResCfg::getSkillEnableQuality(slot)) skill->learn();
    return skill;
}

}  // namespace

stage::RefPtr<Hero> MonsterRes::createMonster() const {
    const HeroRes* kind = ResPool::getHeroPool()->getRes(m_row.heroResId);
    // Checked before an id is allocated, so a record without a hero kind uses none up. Callers get
    // null and must expect it.
    if (!kind) {
        stage::log("[%s] monster %u has no hero %u", __func__, m_row.id, m_row.heroResId);
        return nullptr;
    }

    auto hero = stage::makeRef<Hero>();
    // The id comes from the player's own allocator, so the model and its player must exist before
    // a monster is created.
    hero->setItemId(Model::getModel()->getPlayer()->getHeroIdCfg()->allocHeroId(HeroIdCfg::kHeroIdMonster));
    hero->setResId(m_row.heroResId);
    hero->setLv(m_row.level);
    hero->setQuality(m_row.quality);
    hero->setSanctity(plainWeapon(*kind));
    for (uint32_t property = 0; property < kHeroPropertyCount; ++property) {
        hero->setProBaseValue(static_cast<HeroProperty>(property), entryAt(m_row.addProperty, property));
    }
    for (const SkillRef slot : {kSkillSlot1, kSkillSlot2, kSkillSlot3, kSkillSlotUltimate}) {
        hero->setSkill(slot, skillAt(*kind, slot, m_row.quality));
    }
    return hero;
}
