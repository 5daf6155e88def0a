// One kind of sanctity, a hero's weapon: two base properties, and an addition for each period.
#pragma once

#include "config/pool/BaseRes.h"

// Holds one kind's row and passes its skill id to pushCallId while being built. Base properties
// and effects go in pairs under one index, and the additions in pairs under a period, so a caller
// must ask both getters of a pair with the same number.
class SancRes : public BaseRes {
public:
    static constexpr size_t kBasePropertyCount = 2;
    // One past the last real property, so it must not be used to index an array of
    // kHeroPropertyCount entries.
    static constexpr HeroProperty kNoProperty = static_cast<HeroProperty>(kHeroPropertyCount);

    struct Row {
        uint32_t id = 0;
        std::string name;
        std::string description;
        uint32_t skillId = 0;
        // An entry left unset is property 0, not kNoProperty.
        std::array<HeroProperty, kBasePropertyCount> property{};
        std::array<uint32_t, kBasePropertyCount> effect{};
        std::string image;
        uint32_t triggerCondition = 0;
        std::array<HeroProperty, kSancPeriodCount> additionPro{};
        std::array<uint32_t, kSancPeriodCount> additionValue{};
    };

    explicit SancRes(Row row) : BaseRes(row.id), m_row(std::move(row)) { pushCallId(m_row.skillId); }
    const Row& row() const { return m_row; }

    const std::string& getName() const { return m_row.name; }
    const std::string& getDescription() const { return m_row.description; }
    uint32_t getSkillId() const { return m_row.skillId; }
    uint32_t getEffect(uint32_t index) const { return entryAt(m_row.effect, index); }
    uint32_t getTriggerCondition() const { return m_row.triggerCondition; }
    HeroProperty getAdditionPro(uint32_t period) const { return entryAt(m_row.additionPro, period); }
    uint32_t getAdditionValue(uint32_t period) const { return entryAt(m_row.additionValue, period); }

    // Index 0 or 1 gives the row's property, and 2 or more gives kNoProperty, which the caller has
    // to check for.
    HeroProperty getProperty(uint32_t index) const {
        return index < kBasePropertyCount ? m_row.property[index] : kNoProperty;
    }
    // The same picture for every kind, whatever the row names.
    static const std::string& getImage();

private:
    Row m_row;
};
