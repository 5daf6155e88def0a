// A present with a fixed content.
#pragma once

#include "config/pool/BaseRes.h"

// Holds a present's texts, picture and reward ids, and while being built passes on both the
// picture's name and the ids.
class PresentRes : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        std::string name;
        std::string image;
        // A value of its own, not worked out from the length of dropItemId.
        uint32_t dropItemCount = 0;
        IdList dropItemId;
        uint32_t seqNum = 0;
        std::string description;
    };

    // The base takes row.id before the row is moved, since bases are built before members.
    explicit PresentRes(Row row) : BaseRes(row.id), m_row(std::move(row)) {
        pushCallString(m_row.image);
        pushCallId(m_row.dropItemId);
    }
    const Row& row() const { return m_row; }

    const std::string& getName() const { return m_row.name; }
    const std::string& getImage() const { return m_row.image; }
    uint32_t getDropItemCount() const { return m_row.dropItemCount; }
    const IdList& getDropItemId() const { return m_row.dropItemId; }
    uint32_t getSeqNum() const { return m_row.seqNum; }
    const std::string& getDescription() const { return m_row.description; }

private:
    Row m_row;
};
