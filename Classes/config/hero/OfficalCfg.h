// One official title and its level.
#pragma once

#include "config/pool/BaseRes.h"

// Pairs a title with its level; both stay as constructed.
class OfficalCfg : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        uint32_t lv = 0;
        std::string name;
    };

    // The base is initialised before m_row, so row.id is read before row is moved from.
    explicit OfficalCfg(Row row) : BaseRes(row.id), m_row(std::move(row)) {}
    const Row& row() const { return m_row; }

    uint32_t getLv() const { return m_row.lv; }
    const std::string& getName() const { return m_row.name; }

private:
    Row m_row;
};
