// The rewards attached to a system mail.
#pragma once

#include "config/pool/BaseRes.h"

// Keeps one mail's row for reading and hands its drop ids to pushCallId while being built, from
// m_row, because the parameter has been moved from by then.
class AttachmentRes : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        IdList dropItemIds;
        std::string description;
    };

    explicit AttachmentRes(Row row) : BaseRes(row.id), m_row(std::move(row)) { pushCallId(m_row.dropItemIds); }
    const Row& row() const { return m_row; }

    const IdList& getDropItemIds() const { return m_row.dropItemIds; }
    const std::string& getDescription() const { return m_row.description; }

private:
    Row m_row;
};
