// One month of daily sign-in rewards.
#pragma once

#include "config/pool/BaseRes.h"

// A record comes either from a full row or from an id alone, filled in later by the setters. On
// both ways the drop lists are pushed: by the constructor in the first case, by setDrops in the
// second.
class SignRes : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        uint32_t month = 0;
        // A length and not a date: 30 for a month of 30 days.
        uint32_t day = 0;      // the days of the month
        IdList dayDropItemId;  // one for each day
        IdList dropItemId1;    // for 5, 10, 15 and 20 sign-ins, and for the whole month
        IdList dropItemId2;
        IdList dropItemId3;
        IdList dropItemId4;
        IdList dropItemId5;
    };

    // The six lists are pushed from m_row, since the move has emptied those of row. Another reward
    // list would need a push here and a setter that goes through setDrops.
    explicit SignRes(Row row) : BaseRes(row.id), m_row(std::move(row)) {
        pushCallId(m_row.dayDropItemId);
        pushCallId(m_row.dropItemId1);
        pushCallId(m_row.dropItemId2);
        pushCallId(m_row.dropItemId3);
        pushCallId(m_row.dropItemId4);
        pushCallId(m_row.dropItemId5);
    }
    // Runs the constructor above with empty lists, so the real drops are pushed only as they are
    // set.
    explicit SignRes(uint32_t resId) : SignRes(Row{.id = resId}) {}
    const Row& row() const { return m_row; }

    uint32_t getMonth() const { return m_row.month; }
    uint32_t getDay() const { return m_row.day; }
    const IdList& getDayDropItemId() const { return m_row.dayDropItemId; }
    const IdList& getDropItemId1() const { return m_row.dropItemId1; }
    const IdList& getDropItemId2() const { return m_row.dropItemId2; }
    const IdList& getDropItemId3() const { return m_row.dropItemId3; }
    const IdList& getDropItemId4() const { return m_row.dropItemId4; }
    const IdList& getDropItemId5() const { return m_row.dropItemId5; }

    void setMonth(uint32_t month) { m_row.month = month; }
    void setDay(uint32_t day) { m_row.day = day; }
    void setDayDropItemId(const IdList& ids) { setDrops(m_row.dayDropItemId, ids); }
    void setDropItemId1(const IdList& ids) { setDrops(m_row.dropItemId1, ids); }
    void setDropItemId2(const IdList& ids) { setDrops(m_row.dropItemId2, ids); }
    void setDropItemId3(const IdList& ids) { setDrops(m_row.dropItemId3, ids); }
    void setDropItemId4(const IdList& ids) { setDrops(m_row.dropItemId4, ids); }
    void setDropItemId5(const IdList& ids) { setDrops(m_row.dropItemId5, ids); }

private:
    // Every list setter goes through here, so that a list cannot be stored without its ids being
    // pushed. The new list replaces the old one, but the ids pushed for the old one are not taken
    // back here.
    void setDrops(IdList& field, const IdList& ids) {
        field = ids;
        pushCallId(ids);
    }

    Row m_row;
};
