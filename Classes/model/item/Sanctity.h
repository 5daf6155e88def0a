// A hero's weapon.
#pragma once

#include <cstdint>

#include "config/GameEnums.h"

class SancRes;

// The sums are worked out at each read, so level, period and id can be set in any order.
class Sanctity {
public:
    using SancPeriod = ::SancPeriod;

    void setResId(uint32_t resId);
    uint32_t getResId() const { return m_resId; }
    void setPeriod(SancPeriod value) { m_period = value; }
    SancPeriod getPeriod() const { return m_period; }
    void setLv(uint32_t value) { m_lv = value; }
    uint32_t getLv() const { return m_lv; }

    uint32_t getBasePro(HeroProperty property) const;
    // What the periods reached so far add.
    uint32_t getAdditionPro(HeroProperty property) const;
    uint32_t getAllPro(HeroProperty property) const { return getBasePro(property) + getAdditionPro(property); }

private:
    uint32_t m_resId = 0;
    SancPeriod m_period{};
    uint32_t m_lv = 0;
    // Not owned. It changes only in setResId, together with m_resId, and is null for id 0.
    const SancRes* m_res = nullptr;
};
