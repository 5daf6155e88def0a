// One skill: its texts, when a fighter may use it, and its effect steps.
#pragma once

#include "config/pool/BaseRes.h"

class SkillEffectRes;

class SkillRes : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        std::string name;
        std::string imageName;
        std::array<std::string, kSkillLevelCount> description{};
        uint32_t sync = 0;  // the gauge needed
        std::array<uint32_t, kSkillLevelCount> coolRound{};
        std::array<uint32_t, kSkillLevelCount> probability{};  // percent
        IdList skillEffectList;
        IdList skillEffectIndexList;  // neighbouring steps with one number play together
    };

    explicit SkillRes(Row row) : BaseRes(row.id), m_row(std::move(row)) {
        pushCallString(m_row.imageName);
        pushCallId(m_row.skillEffectList);
    }
    const Row& row() const { return m_row; }

    const std::string& getName() const { return m_row.name; }
    const std::string& getImageName() const { return m_row.imageName; }
    uint32_t getSync() const { return m_row.sync; }
    uint32_t getCoolRound(uint32_t level) const { return entryAt(m_row.coolRound, level); }
    uint32_t getProbability(uint32_t level) const { return entryAt(m_row.probability, level); }
    const IdList& getSkillEffectList() const { return m_row.skillEffectList; }
    const IdList& getSkillEffectIndexList() const { return m_row.skillEffectIndexList; }

    const std::string& getDescription(uint32_t level) const;
    int getSkillEffectCount() const { return static_cast<int>(m_row.skillEffectList.size()); }
    uint32_t getSkillEffectIndex(uint32_t step) const { return entryAt(m_row.skillEffectIndexList, step); }
    // Null when there is no such step or record.
    SkillEffectRes* getSkillEffect(uint32_t step) const;

private:
    Row m_row;
};
