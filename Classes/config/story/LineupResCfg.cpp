/*
 * Pushes the formations that the settings name, and turns a formation's id into its lineup type
 * and then into the type of its book or paper.
 */
#include "config/story/LineupResCfg.h"

#include <algorithm>

namespace {

// The counters of the books and papers are not in the order of the lineup types.
PropsType counterOf(PropsType first, uint32_t lineupType) {
    // Type 0 gives first + 1 and type 3 gives first itself; type 5 is past the table and gives
    // kPropsNone.
    constexpr std::array<uint32_t, LineupResCfg::kLineupTypeCount> kOffsets{1, 3, 4, 0, 2};
    return lineupType < kOffsets.size() ? static_cast<PropsType>(first + kOffsets[lineupType]) : kPropsNone;
}

}  // namespace

LineupResCfg::LineupResCfg(Row row) : BaseRes(row.id), m_row(row) {
    pushCallId(m_row.normalLineupResId);
    pushCallId(m_row.defineLineupResId);
    for (const uint32_t id : m_row.lineupResId) pushCallId(id);
}

uint32_t LineupResCfg::getLineupType(uint32_t lineupResId) const {
    // A miss gives the end of the array, whose distance from the start is kLineupTypeCount, and
    // counterOf turns that into kPropsNone.
    return static_cast<uint32_t>(std::ranges::find(m_row.lineupResId, lineupResId) - m_row.lineupResId.begin());
}

PropsType LineupResCfg::bookTypeOf(uint32_t lineupType) {
    return counterOf(kPropsLineupBook, lineupType);
}

PropsType LineupResCfg::paperTypeOf(uint32_t lineupType) {
    return counterOf(kPropsLineupPaper, lineupType);
}
