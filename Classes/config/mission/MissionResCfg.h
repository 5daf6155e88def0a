// For each target type of the tasks: the button of its row, and the replies that advance it.
#pragma once

#include "config/pool/BaseRes.h"

class MissionResCfg : public BaseRes {
public:
    enum JumpType : uint32_t { kJumpNone, kJumpBuy, kJumpGo };

    struct Row {
        uint32_t id = 0;
        IdList accessType;  // the screen that the button opens
        IdList jumpType;
    };

    explicit MissionResCfg(Row row) : BaseRes(row.id), m_row(std::move(row)) {}
    const Row& row() const { return m_row; }

    const IdList& getAccessType() const { return m_row.accessType; }
    const IdList& getJumpType() const { return m_row.jumpType; }

    // 0 for a type that the lists do not cover.
    uint32_t getAccessType(uint32_t targetType) const;
    uint32_t getJumpType(uint32_t targetType) const;

    // Events are command codes and the altar's notification ids.
    static IdList getTargetEvent(uint32_t targetType);
    static IdList getTargetType(uint32_t eventId);

private:
    Row m_row;
};
