// A reward of some consumables, gift bags or presents.
#pragma once

#include "config/pool/BaseRes.h"

// Pairs one consumable id with an amount. The constructor copies the row and passes the id alone
// to pushCallId; the amount is just read back.
class DropConsumeRes : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        uint32_t consumeId = 0;
        uint32_t consumeAmount = 0;
    };

    explicit DropConsumeRes(Row row) : BaseRes(row.id), m_row(row) { pushCallId(m_row.consumeId); }
    const Row& row() const { return m_row; }

    uint32_t getConsumeId() const { return m_row.consumeId; }
    uint32_t getConsumeAmount() const { return m_row.consumeAmount; }

private:
    Row m_row;
};
