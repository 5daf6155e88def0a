#include "config/ResPool.h"
#include "config/equip/EquRes.h"
#include "config/equip/EquResCfg.h"
#include "config/hero/HeroRes.h"
#include "config/hero/HeroResCfg.h"
#include "config/skill/SkillResCfg.h"
#include "control/MainControl.h"
#include "control/protocol/Reply.h"
#include "model/item/EquFrag.h"
#include "model/item/Equipment.h"
#include "model/item/Fragment.h"
#include "model/item/Hero.h"
#include "model/item/Mall.h"
#include "model/item/Props.h"
#include "stage/base/Log.h"

using namespace reply;

namespace {

constexpr std::array kWireSlotOrder = {kEquClothes, kEquBelt, kEquRing, kEquNecklace};
constexpr int kUnusedHeroFields = 3;

using SkillLevels = std::array<uint32_t, kSkillSlotCount>;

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
        if (hero.getQuality() >= SkillResCfg::getSkillEnableQuality(slot)) {
            if (levels[slot] >= kSkillLevelCount) return false;
            skill->learn();
            skill->setLevel(SkillLevel{levels[slot]});
        }
        hero.setSkill(SkillRef{slot}, std::move(skill));
        hero.getSkill(SkillRef{slot})->freshFightProperty(&hero);
    }
    return true;
}

template <typename Stack>
Stack* readFragmentStack(Reader* reader) {
    Stack* stack = stage::autoreleased(new Stack);
    stack->setResId(readU32(reader));
    stack->setQuality(HeroQuality{readU32(reader)});
    stack->setCount(readU32(reader));
    return stack;
}

template <typename Counter>
Counter* readCounter(Reader* reader) {
    Counter* counter = stage::autoreleased(new Counter);
    counter->setResId(readU32(reader));
    counter->addCount(static_cast<int>(readU32(reader)));
    return counter;
}

}  // namespace

Hero* MainControl::processHeroInfo(Reader* reader) {
    Hero* hero = stage::autoreleased(new Hero);
    hero->setResId(readU32(reader));
    hero->setItemId(readItemId(reader));
    hero->setQuality(HeroQuality{readU32(reader)});
    hero->setExceedLv(readU32(reader));
    hero->setLv(readU32(reader));
    hero->setLvCurExp(readU32(reader));
    for (int i = 0; i < kUnusedHeroFields; ++i) readU32(reader);
    if (readU32(reader) != 0) hero->protect();
    for (const EquipPos slot : kWireSlotOrder) hero->setEqu(slot, readItemId(reader));
    SkillLevels skillLevels;
    for (uint32_t& level : skillLevels) level = readU32(reader);
    auto weapon = std::make_unique<Sanctity>();
    weapon->setPeriod(SancPeriod{readU32(reader)});
    weapon->setLv(readU32(reader));

    const HeroRes* kind = ResPool::getHeroPool()->getRes(hero->getResId());
    if (!kind) {
        stage::log("[%s][%d], error! no find heroRes! %x\n", __func__, __LINE__, hero->getResId());
        return nullptr;
    }
    if (hero->getQuality() >= kQualityCount || weapon->getPeriod() >= kSancPeriodCount) return nullptr;

    weapon->setResId(kind->getSancResId());
    hero->setSanctity(std::move(weapon));
    deriveProperties(*hero, *kind);
    return addSkills(*hero, *kind, skillLevels) ? hero : nullptr;
}

Equipment* MainControl::processEquInfo(Reader* reader) {
    Equipment* piece = stage::autoreleased(new Equipment);
    piece->setResId(readU32(reader));
    piece->setItemId(readItemId(reader));
    piece->setAptitude(EquAptitude{readU32(reader)});
    piece->setBaseValue(readU32(reader));
    piece->setExp(static_cast<int>(readU32(reader)));
    piece->setLv(static_cast<int>(readU32(reader)));
    for (uint32_t property = 0; property < kEquPropertyCount; ++property) {
        piece->setProValue(HeroProperty{property}, readU32(reader));
    }

    const EquRes* kind = ResPool::getEquPool()->getRes(piece->getResId());
    if (!kind) return nullptr;
    const EquResCfg* rules = ResPool::getEquResCfg();
    piece->setQuality(kind->getQuality());
    piece->setBaseProType(rules->getBasePro(kind->getType()));
    piece->setStrongValue(rules->getUpgradeEffect(piece->getBaseValue(), piece->getLv()));
    return piece;
}

Fragment* MainControl::processFragmentInfo(Reader* reader) {
    return readFragmentStack<Fragment>(reader);
}

EquFrag* MainControl::processEquFragInfo(Reader* reader) {
    return readFragmentStack<EquFrag>(reader);
}

Props* MainControl::processPropsInfo(Reader* reader) {
    return readCounter<Props>(reader);
}

Mall* MainControl::processMallInfo(Reader* reader) {
    return readCounter<Mall>(reader);
}
