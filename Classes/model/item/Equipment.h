// An owned piece of equipment: a base property that strengthening raises, and extra properties.
#pragma once

#include <array>
#include <cstdint>

#include "config/GameEnums.h"
#include "model/item/GameItem.h"

// The setters store without checks, and none recomputes another field. completeEquipment sets the
// quality, the base property type and the strong value, the last from base value and level, so
// those two must be set before it runs.
class Equipment : public GameItem {
public:
    using QualityLevel = EquQuality;
    using Aptitude = EquAptitude;
    using EquipPos = ::EquipPos;

    void setQuality(QualityLevel value) { m_quality = value; }
    QualityLevel getQuality() const { return m_quality; }
    void setAptitude(Aptitude value) { m_aptitude = value; }
    Aptitude getAptitude() const { return m_aptitude; }
    void setBaseProType(HeroProperty value) { m_baseProType = value; }
    HeroProperty getBaseProType() const { return m_baseProType; }
    void setBaseValue(uint32_t value) { m_baseValue = value; }
    uint32_t getBaseValue() const { return m_baseValue; }
    // Only what strengthening adds: Hero::getEquProValue sums it with the base value, so including
    // the base here would count it twice.
    void setStrongValue(uint32_t value) { m_strongValue = value; }
    uint32_t getStrongValue() const { return m_strongValue; }
    void setExp(int value) { m_exp = value; }
    int getExp() const { return m_exp; }
    void setLv(int value) { m_lv = value; }
    int getLv() const { return m_lv; }

    void protect() { m_isProtected = true; }
    void unprotect() { m_isProtected = false; }
    bool isProtected() const { return m_isProtected; }

    void setProValue(HeroProperty property, uint32_t value);
    uint32_t getProValue(HeroProperty property) const;

    // The extra properties that are not 0, as a list; past its end the type is 10 and the value 0.
    int getPropertyCount() const;
    HeroProperty getPropertyType(int index) const;
    // Past the end getPropertyType gives kEquPropertyCount, which getProValue answers with 0, so
    // no check is needed here.
    uint32_t getPropertyValue(int index) const { return getProValue(getPropertyType(index)); }

    void printEquInfo() const;

private:
    QualityLevel m_quality{};
    Aptitude m_aptitude{};
    HeroProperty m_baseProType{};
    uint32_t m_baseValue = 0;
    // Derived from m_baseValue and m_lv, but not updated when they change.
    uint32_t m_strongValue = 0;
    int m_exp = 0;
    int m_lv = 0;
    bool m_isProtected = false;
    std::array<uint32_t, kHeroPropertyCount> m_fightProperty{};
};
