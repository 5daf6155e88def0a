// A reward of one piece of equipment.
#pragma once

#include "config/pool/BaseRes.h"

// Names an equipment kind and the level it comes at. The row holds no quality, and only the kind's
// id goes to pushCallId.
class DropEquRes : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        uint32_t equResId = 0;
        uint32_t level = 0;
    };

    explicit DropEquRes(Row row) : BaseRes(row.id), m_row(row) { pushCallId(m_row.equResId); }
    const Row& row() const { return m_row; }

    uint32_t getEquResId() const { return m_row.equResId; }
    uint32_t getLevel() const { return m_row.level; }

private:
    Row m_row;
};
