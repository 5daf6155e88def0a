// A reward of equipment fragments.
#pragma once

#include "config/pool/BaseRes.h"

// Ties a number of fragments to one equipment id and a quality. Only the equipment id goes to
// pushCallId; quality and count stay plain values for the reader.
class DropEquFragRes : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        uint32_t equId = 0;
        EquQuality quality{};
        uint32_t count = 0;
    };

    explicit DropEquFragRes(Row row) : BaseRes(row.id), m_row(row) { pushCallId(m_row.equId); }
    const Row& row() const { return m_row; }

    uint32_t getEquId() const { return m_row.equId; }
    EquQuality getQuality() const { return m_row.quality; }
    uint32_t getCount() const { return m_row.count; }

private:
    Row m_row;
};
