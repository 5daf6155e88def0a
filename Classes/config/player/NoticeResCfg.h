// The timing of the scrolling notices.
#pragma once

#include "config/pool/BaseRes.h"

// Holds one row of notice timings and hands the numbers out unchanged. Nothing can be set after
// construction, and a field left out of the Row reads as 0.
class NoticeResCfg : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        uint32_t stayTime = 0;
        uint32_t speed = 0;  // points per second
        uint32_t systemBetween = 0;
        uint32_t actionBetween = 0;
        uint32_t actionKeepTime = 0;  // seconds
    };

    // The Row is only numbers, so it is copied; its id also goes to the base class, by which pools
    // key the record.
    explicit NoticeResCfg(Row row) : BaseRes(row.id), m_row(row) {}
    const Row& row() const { return m_row; }

    uint32_t getStayTime() const { return m_row.stayTime; }
    uint32_t getSpeed() const { return m_row.speed; }
    uint32_t getSystemBetween() const { return m_row.systemBetween; }
    uint32_t getActionBetween() const { return m_row.actionBetween; }
    uint32_t getActionKeepTime() const { return m_row.actionKeepTime; }

private:
    Row m_row;
};
