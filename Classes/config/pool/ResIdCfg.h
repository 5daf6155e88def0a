// The range of ids that one table uses.
#pragma once

#include "config/pool/BaseRes.h"

// Ties a range of ids to the table type that owns it.
class ResIdCfg : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        ResItemType resType{};
        uint32_t begin = 0;
        uint32_t count = 0;
    };

    explicit ResIdCfg(Row row) : BaseRes(row.id), m_row(row) {}
    const Row& row() const { return m_row; }

    ResItemType getResType() const { return m_row.resType; }
    uint32_t getBegin() const { return m_row.begin; }
    uint32_t getCount() const { return m_row.count; }

    // The end is exclusive: begin 100 with count 5 holds 100 to 104, and count 0 holds nothing.
    bool holds(uint32_t id) const { return id >= m_row.begin && id < m_row.begin + m_row.count; }

private:
    Row m_row;
};
