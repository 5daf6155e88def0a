// The present for one of a new player's first days.
#pragma once

#include "config/pool/BaseRes.h"

class OpenPresentRes : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        uint32_t day = 0;
        IdList dropItemId;
    };

    explicit OpenPresentRes(Row row) : BaseRes(row.id), m_row(std::move(row)) {}
    // Starts a record with nothing but its id: the day is 0 and the drops are empty until the
    // setters fill them.
    explicit OpenPresentRes(uint32_t resId) : OpenPresentRes(Row{.id = resId}) {}
    const Row& row() const { return m_row; }

    uint32_t getDay() const { return m_row.day; }
    const IdList& getDropItemId() const { return m_row.dropItemId; }

    void setDay(uint32_t day) { m_row.day = day; }
    // Replaces the whole list, so a caller must pass all the drops at once and not one by one.
    void setDropItemId(const IdList& dropItemId) { m_row.dropItemId = dropItemId; }

private:
    Row m_row;
};
