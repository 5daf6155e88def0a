/*
 * Holds the settings and battle records of one sweep: count and section are set first, sweepStart
 * checks them against the player's state, and getBattleStatus supplies a record for each run.
 */
#include "model/battle/SweepStatus.h"

#include "model/Model.h"
#include "model/battle/BattleStatus.h"
#include "model/player/GMPlayer.h"

void SweepStatus::clear() {
    m_runs.clear();
    m_sweepCount = m_storyId = m_sectionId = 0;
}

int SweepStatus::sweepInit() {
    clear();
    return 0;
}

int SweepStatus::sweepStart() const {
    const BattleStatus::StartResult result = BattleStatus::checkRuns(m_sectionId, m_sweepCount);
    // A refusal from the run check takes precedence over a full bag.
    if (result != BattleStatus::kStartOk) return result;
    const GMPlayer& player = *Model::getModel()->getPlayer();
    const auto itemCount = static_cast<uint32_t>(player.getEquCount() + player.getPropsCount());
    return itemCount >= player.getEquBag() ? BattleStatus::kStartEquBagFull : BattleStatus::kStartOk;
}

int SweepStatus::sweepDestroy() {
    clear();
    return 0;
}

BattleStatus* SweepStatus::getBattleStatus(uint32_t run) {
    if (run >= m_sweepCount) return nullptr;
    while (m_runs.size() <= run) m_runs.push_back(std::make_unique<BattleStatus>());
    // Records are held by pointer, so one handed out stays valid while the list grows, until clear
    // drops it.
    return m_runs[run].get();
}
