// A weighted list of rewards, for the server to draw from.
#pragma once

#include "config/pool/BaseRes.h"

class DropListRes : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        IdList dropItemList;
        IdList perItemWeightList;
    };

    explicit DropListRes(Row row) : BaseRes(row.id), m_row(std::move(row)) { pushCallId(m_row.dropItemList); }
    const Row& row() const { return m_row; }

    const IdList& getDropItemList() const { return m_row.dropItemList; }
    const IdList& getPerItemWeightList() const { return m_row.perItemWeightList; }

private:
    Row m_row;
};
