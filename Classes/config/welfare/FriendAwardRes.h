// One reward for inviting friends.
#pragma once

#include "config/pool/BaseRes.h"

// A record is built whole and has no setters.
class FriendAwardRes : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        std::string name;
        std::string description;
        uint32_t progress = 0;
        uint32_t targetType = 0;
        // Kept beside targetType as a plain number, and not pushed as an id.
        uint32_t targetParam = 0;
        IdList dropItemId;
    };

    // The rewards are the only other records that this one announces. They are pushed from m_row,
    // because the move has taken the list out of row.
    explicit FriendAwardRes(Row row) : BaseRes(row.id), m_row(std::move(row)) { pushCallId(m_row.dropItemId); }
    const Row& row() const { return m_row; }

    const std::string& getName() const { return m_row.name; }
    const std::string& getDescription() const { return m_row.description; }
    uint32_t getProgress() const { return m_row.progress; }
    uint32_t getTargetType() const { return m_row.targetType; }
    uint32_t getTargetParam() const { return m_row.targetParam; }
    const IdList& getDropItemId() const { return m_row.dropItemId; }

private:
    Row m_row;
};
