/*
 * Tells where a position of the formation stands and what the formation gains against another.
 */
#include "config/story/LineupRes.h"

bool LineupRes::getLineupPoint(uint32_t position, uint32_t& column, uint32_t& row) const {
    const LineupPoint& point = entryAt(m_row.pointList, position);
    // Both outputs are written even when the result is false, so the caller's old values are lost.
    column = point.column;
    row = point.row;
    return position < m_row.pointList.size();
}

uint32_t LineupRes::getLayoutAddHurt(uint32_t defenderLineupResId) const {
    // The first entry for the defender counts; later ones are not added.
    for (const LineupRefrain& refrain : m_row.refrainList) {
        if (refrain.lineupResId == defenderLineupResId) return refrain.addHurt;
    }
    return 0;
}
