// One enemy: a kind of hero with fixed properties, and what it may drop.
#pragma once

#include "config/pool/BaseRes.h"

class Hero;
namespace stage {
template <class T>
class RefPtr;
}

class MonsterRes : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        uint32_t heroResId = 0;
        uint32_t level = 0;
        HeroQuality quality{};
        IdList dropItemList;
        IdList perItemAmountList;
        IdList perItemWeightList;  // in 1/10000; at most one entry drops
        IdList addProperty;        // base values by HeroProperty
    };

    explicit MonsterRes(Row row) : BaseRes(row.id), m_row(std::move(row)) {
        pushCallId(m_row.heroResId);
        pushCallId(m_row.dropItemList);
    }
    const Row& row() const { return m_row; }

    uint32_t getHeroResId() const { return m_row.heroResId; }
    uint32_t getLevel() const { return m_row.level; }
    HeroQuality getQuality() const { return m_row.quality; }
    const IdList& getDropItemList() const { return m_row.dropItemList; }
    const IdList& getPerItemAmountList() const { return m_row.perItemAmountList; }
    const IdList& getPerItemWeightList() const { return m_row.perItemWeightList; }
    const IdList& getAddProperty() const { return m_row.addProperty; }

    // A battle-ready hero that is in no pool; null when the kind of hero is missing. Defined in model/formulas/.
    stage::RefPtr<Hero> createMonster() const;

private:
    Row m_row;
};
