// A hero with its weapon, equipment and skills, and the fight properties that follow from them.
// A slot or property that does not exist reads as empty and ignores writes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "config/GameEnums.h"
#include "model/item/Equipment.h"
#include "model/item/GameItem.h"
#include "model/item/Sanctity.h"
#include "model/item/Skill.h"

class HeroEvolveCfg;

class Hero : public GameItem {
public:
    using HeroQuality = ::HeroQuality;
    using HeroAtkType = ::HeroAtkType;

    void setQuality(HeroQuality value) { m_quality = value; }
    HeroQuality getQuality() const { return m_quality; }
    void setExceedLv(uint32_t value) { m_exceedLv = value; }
    uint32_t getExceedLv() const { return m_exceedLv; }
    void setMaxExceedLv(uint32_t value) { m_maxExceedLv = value; }
    uint32_t getMaxExceedLv() const { return m_maxExceedLv; }
    void setLv(uint32_t value) { m_lv = value; }
    uint32_t getLv() const { return m_lv; }
    void setMaxLv(uint32_t value) { m_maxLv = value; }
    uint32_t getMaxLv() const { return m_maxLv; }
    // The evolution step that the hero stands on; null when the configuration has none for his rank.
    const HeroEvolveCfg* getEvolveStep() const;
    // The top level of that step. A hero without a step counts as being at his cap.
    uint32_t getLevelCap() const;
    void setLvMaxExp(uint32_t value) { m_lvMaxExp = value; }
    uint32_t getLvMaxExp() const { return m_lvMaxExp; }
    void setLvCurExp(uint32_t value) { m_lvCurExp = value; }
    uint32_t getLvCurExp() const { return m_lvCurExp; }
    void setLeadNeed(uint32_t value) { m_leadNeed = value; }
    uint32_t getLeadNeed() const { return m_leadNeed; }
    void setAtkType(HeroAtkType value) { m_atkType = value; }
    HeroAtkType getAtkType() const { return m_atkType; }

    void protect() { m_bProtected = true; }
    void unprotect() { m_bProtected = false; }
    bool isProtected() const { return m_bProtected; }

    void setSanctity(std::unique_ptr<Sanctity> weapon) { m_sanctity = std::move(weapon); }
    Sanctity* getSanctity() const { return m_sanctity.get(); }

    void setEqu(Equipment::EquipPos slot, uint32_t equId);
    // Into the slot that its kind belongs in.
    void setEqu(const Equipment* equ);
    uint32_t getEquId(Equipment::EquipPos slot) const;
    void resetEqu(uint32_t equId);
    void clearEqus() { m_equId = {}; }
    const std::array<uint32_t, kEquipPosCount>& getEquIds() const { return m_equId; }

    void setSkill(Skill::SkillRef slot, std::unique_ptr<Skill> skill);
    Skill* getSkill(Skill::SkillRef slot) const;
    void freshSkillProperty();

    void setProBaseValue(HeroProperty property, uint32_t value);
    uint32_t getProBaseValue(HeroProperty property) const;
    uint32_t getEquProValue(HeroProperty property) const;
    uint32_t getSancProValue(HeroProperty property) const;
    uint32_t getSkillProValue(HeroProperty property) const;
    uint32_t getAddProValue(HeroProperty property) const;
    // What the screens show.
    uint32_t getProTotalValue(HeroProperty property) const;
    // Without skills, which the battle applies itself.
    uint32_t getBattleValue(HeroProperty property) const;

    // Both return 0, or -1 when nothing changed.
    int upgrade(uint32_t exp);
    int evolution();
    // 0 after a level-up, otherwise the experience within the level.
    uint32_t addLvExp(uint32_t exp);
    // Evolution steps counted across the qualities.
    uint32_t getQualityExceedLv() const;

    void printHeroInfo() const;

private:
    HeroQuality m_quality{};
    uint32_t m_exceedLv = 0;
    uint32_t m_maxExceedLv = 0;
    uint32_t m_lv = 0;
    uint32_t m_maxLv = 0;
    uint32_t m_lvMaxExp = 0;
    uint32_t m_lvCurExp = 0;
    uint32_t m_leadNeed = 0;
    HeroAtkType m_atkType{};
    bool m_bProtected = false;
    std::array<uint32_t, kHeroPropertyCount> m_fightProperty{};
    std::unique_ptr<Sanctity> m_sanctity;
    std::array<uint32_t, kEquipPosCount> m_equId{};
    std::array<std::unique_ptr<Skill>, kSkillSlotCount> m_skillArr;
};
