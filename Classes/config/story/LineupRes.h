// One formation: where its five positions stand, what its rows gain, and which formations it counters.
#pragma once

#include "config/pool/BaseRes.h"

inline constexpr size_t kLineupPositionCount = 5;
inline constexpr size_t kLineupLevelCount = 6;

struct LineupRefrain {
    uint32_t lineupResId = 0;
    uint32_t addHurt = 0;  // percent
};

struct LineupEffect {
    uint32_t row = 0;  // 0 is the front
    HeroProperty property{};
    std::array<uint32_t, kLineupLevelCount> value{};  // percent, by formation level
};

struct LineupPoint {
    uint32_t column = 0;
    uint32_t row = 0;  // 2 is the front
};

class LineupRes : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        std::string name;
        std::string description;
        std::vector<LineupRefrain> refrainList;
        std::vector<LineupEffect> effectList;
        std::vector<LineupPoint> pointList;
        IdList upgradeConsumeBook;  // by formation level
        IdList upgradeConsumeCoin;
        uint32_t learnConsumeBook = 0;
        uint32_t learnConsumeCoin = 0;
    };

    explicit LineupRes(Row row) : BaseRes(row.id), m_row(std::move(row)) {}
    const Row& row() const { return m_row; }

    const std::string& getName() const { return m_row.name; }
    const std::string& getDescription() const { return m_row.description; }
    const std::vector<LineupRefrain>& getRefrainList() const { return m_row.refrainList; }
    const std::vector<LineupEffect>& getEffectList() const { return m_row.effectList; }
    const std::vector<LineupPoint>& getLineupPoint() const { return m_row.pointList; }
    const IdList& getUpgradeConsumeBook() const { return m_row.upgradeConsumeBook; }
    const IdList& getUpgradeConsumeCoin() const { return m_row.upgradeConsumeCoin; }
    uint32_t getLearnConsumeBook() const { return m_row.learnConsumeBook; }
    uint32_t getLearnConsumeCoin() const { return m_row.learnConsumeCoin; }

    uint32_t getRefrainCount() const { return static_cast<uint32_t>(m_row.refrainList.size()); }
    LineupRefrain getRefrain(uint32_t index) const { return entryAt(m_row.refrainList, index); }
    uint32_t getEffectCount() const { return static_cast<uint32_t>(m_row.effectList.size()); }
    LineupEffect getEffect(uint32_t index) const { return entryAt(m_row.effectList, index); }

    // False, giving (0, 0), for a position without a point.
    bool getLineupPoint(uint32_t position, uint32_t& column, uint32_t& row) const;
    // The damage gained against a defender in that formation, in percent.
    uint32_t getLayoutAddHurt(uint32_t defenderLineupResId) const;

private:
    Row m_row;
};
