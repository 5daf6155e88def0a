// The formation settings. A learnable formation's lineup type is its place in the list of five.
#pragma once

#include "config/pool/BaseRes.h"

class LineupResCfg : public BaseRes {
public:
    static constexpr uint32_t kLineupTypeCount = 5;

    struct Row {
        uint32_t id = 0;
        uint32_t normalLineupResId = 0;  // for teams of fewer than five
        uint32_t defineLineupResId = 0;  // takes its place for a full team
        std::array<uint32_t, kLineupTypeCount> lineupResId{};
    };

    explicit LineupResCfg(Row row);
    const Row& row() const { return m_row; }

    uint32_t getNormalLineupResId() const { return m_row.normalLineupResId; }
    uint32_t getDefineLineupResId() const { return m_row.defineLineupResId; }
    uint32_t getLineupResId(uint32_t index) const { return entryAt(m_row.lineupResId, index); }

    // kLineupTypeCount for a formation that cannot be learnt.
    uint32_t getLineupType(uint32_t lineupResId) const;
    PropsType getLineupBookType(uint32_t lineupResId) const { return bookTypeOf(getLineupType(lineupResId)); }
    PropsType getLineupPaperType(uint32_t lineupResId) const { return paperTypeOf(getLineupType(lineupResId)); }

    // By lineup type; kPropsNone beyond the five.
    static PropsType bookTypeOf(uint32_t lineupType);
    static PropsType paperTypeOf(uint32_t lineupType);

private:
    Row m_row;
};
