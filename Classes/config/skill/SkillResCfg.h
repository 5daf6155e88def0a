// The skill rules: the costs of upgrades and scrolls, and the names of the levels.
#pragma once

#include "config/pool/BaseRes.h"

// The costs belong to a record, while the names and pictures are static and can be read without
// one.
class SkillResCfg : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        std::array<uint32_t, kSkillLevelCount> upgradeScroll{};
        std::array<uint32_t, kSkillLevelCount> upgradeCoin{};
        // One entry shorter than the others, since the last level has none above it. Entry 0 is
        // how many scrolls of level 0 make one of level 1.
        std::array<uint32_t, kSkillLevelCount - 1> synthScroll{};  // the scrolls that make one of the next level
    };

    explicit SkillResCfg(Row row) : BaseRes(row.id), m_row(row) {}
    const Row& row() const { return m_row; }

    uint32_t getUpgradeScroll(uint32_t level) const { return entryAt(m_row.upgradeScroll, level); }
    uint32_t getUpgradeCoin(uint32_t level) const { return entryAt(m_row.upgradeCoin, level); }
    uint32_t getSynthScroll(uint32_t level) const { return entryAt(m_row.synthScroll, level); }

    // Slot n opens at quality n.
    static HeroQuality getSkillEnableQuality(uint32_t slot) {
        // Slot 2 gives the quality numbered 2. A slot at or beyond kSkillSlotCount gives
        // kQualityWhite, so a caller must check the slot itself to tell the two apart.
        return slot < kSkillSlotCount ? static_cast<HeroQuality>(slot) : kQualityWhite;
    }
    // These arrays are built at start-up in the source file, so the constructor of a static object
    // elsewhere must not rely on them.
    static const std::string& getScrollImage(uint32_t level) { return entryAt(sm_scrollImage, level); }
    static const std::string& getScrollName(uint32_t level) { return entryAt(sm_scrollName, level); }
    static const std::string& getSkillLevelName(uint32_t level) { return entryAt(sm_skillLevelName, level); }
    static constexpr uint32_t getEmptySkillId() { return sm_emptySkillId; }

private:
    static const std::array<std::string, kSkillLevelCount> sm_scrollImage;
    static const std::array<std::string, kSkillLevelCount> sm_scrollName;
    static const std::array<std::string, kSkillLevelCount> sm_skillLevelName;
    static constexpr uint32_t sm_emptySkillId = 21000000;

    Row m_row;
};
