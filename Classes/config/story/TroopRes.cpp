#include "config/story/TroopRes.h"

#include "config/story/LineupRes.h"
#include "stage/base/Log.h"

namespace {

// The formation for troops of fewer than five, and for no others.
constexpr uint32_t kSmallTroopLineupId = 33006000;

}  // namespace

TroopRes::TroopRes(Row row) : BaseRes(row.id), m_row(std::move(row)) {
    pushCallId(m_row.lineupResId);
    pushCallId(m_row.monsterList);

    const unsigned long size = m_row.monsterList.size();
    const bool misfit =
        m_row.lineupResId == kSmallTroopLineupId ? size == kLineupPositionCount : size < kLineupPositionCount;
    if (misfit) stage::log("TroopRER_ERROR: %d, %lu, %d", m_row.id, size, m_row.lineupResId);
}
