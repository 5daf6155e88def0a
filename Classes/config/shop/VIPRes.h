// One VIP level and its privileges. Rows are found by their level, not by their id.
#pragma once

#include "config/pool/BaseRes.h"

class VIPRes : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        uint32_t level = 0;
        uint32_t rechargeNum = 0;  // the total that reaches this level
        std::vector<std::string> descriptions;
        uint32_t sendStrengthCount = 0;
        uint32_t recStrengthCount = 0;
        uint32_t skipRound = 0;  // the round from which a battle may be skipped
    };

    explicit VIPRes(Row row) : BaseRes(row.id), m_row(std::move(row)) {}
    explicit VIPRes(uint32_t resId) : VIPRes(Row{.id = resId}) {}
    const Row& row() const { return m_row; }

    uint32_t getLevel() const { return m_row.level; }
    uint32_t getRechargeNum() const { return m_row.rechargeNum; }
    const std::vector<std::string>& getDescriptions() const { return m_row.descriptions; }
    uint32_t getSendStrengthCount() const { return m_row.sendStrengthCount; }
    uint32_t getRecStrengthCount() const { return m_row.recStrengthCount; }
    uint32_t getSkipRound() const { return m_row.skipRound; }

    void setLevel(uint32_t level) { m_row.level = level; }
    void setRechargeNum(uint32_t rechargeNum) { m_row.rechargeNum = rechargeNum; }
    void setDescriptions(const std::vector<std::string>& descriptions) { m_row.descriptions = descriptions; }
    void setSendStrengthCount(uint32_t sendStrengthCount) { m_row.sendStrengthCount = sendStrengthCount; }
    void setRecStrengthCount(uint32_t recStrengthCount) { m_row.recStrengthCount = recStrengthCount; }
    void setSkipRound(uint32_t skipRound) { m_row.skipRound = skipRound; }

private:
    Row m_row;
};
