/*
 * Carries one battle through its steps: battleInit clears the last one, the setters choose the new
 * one, battleStart checks it and records the player's values, and battleEnd looks up the rewards.
 * The section id must be set after battleInit, which zeroes it, and kept until battleEnd, which
 * reads it again.
 */
#include "model/battle/BattleStatus.h"

#include "config/ResPool.h"
#include "config/story/SectionRes.h"
#include "model/Model.h"
#include "model/battle/DropItem.h"
#include "model/player/GMPlayer.h"

void BattleStatus::clear() {
    m_battleId = m_storyId = m_sectionId = m_friendId = 0;
    m_passStar = m_exp = m_coin = m_friendPoint = 0;
    m_isWin = false;
    m_drops.clear();
}

int BattleStatus::battleInit() {
    clear();
    return 0;
}

BattleStatus::StartResult BattleStatus::checkRuns(uint32_t sectionId, uint32_t runCount) {
    const SectionRes* section = ResPool::getSectionResPool()->getRes(sectionId);
    const GMPlayer& player = *Model::getModel()->getPlayer();
    // The product is taken in 64 bits, since a cost times many runs could wrap in 32 and look
    // affordable.
    if (!section || player.getCurStrength() < uint64_t{section->getNeedStrength()} * runCount) return kStartNoStrength;
    if (static_cast<uint32_t>(player.getAllHeroCount()) >= player.getHeroBag()) return kStartHeroBagFull;
    return kStartOk;
}

int BattleStatus::battleStart() {
    if (const StartResult result = checkRuns(m_sectionId, 1); result != kStartOk) return result;

    const GMPlayer& player = *Model::getModel()->getPlayer();
    m_beforeExp = player.getLvCurExp();
    m_beforeMaxExp = player.getLvMaxExp();
    m_beforeLv = player.getPlayerLv();
    // checkRuns has already refused a missing section and a cost above the strength, so the
    // pointer is valid and the difference can't drop below zero: 30 points less a cost of 6
    // records 24.
    m_beforeStrength = player.getCurStrength() - ResPool::getSectionResPool()->getRes(m_sectionId)->getNeedStrength();
    m_beforeLead = player.getLeaderAbility();
    m_beforeHeroBag = player.getHeroBag();
    m_beforeFriendBag = player.getFriendBag();
    m_beforeFriendPoint = player.getFriPoint();
    m_drops.clear();
    return kStartOk;
}

// Only records the amounts here; the player is not changed. Without a section record both are 0.
int BattleStatus::battleEnd() {
    const SectionRes* section = ResPool::getSectionResPool()->getRes(m_sectionId);
    m_coin = section ? section->getCoin() : 0;
    m_exp = section ? section->getExp() : 0;
    return 0;
}

int BattleStatus::battleDestroy() {
    clear();
    return 0;
}

DropItem BattleStatus::getDropItem(uint32_t index) const {
    return index < m_drops.size() ? m_drops[index] : DropItem(kDropUnknown, 0, 0);
}

void BattleStatus::setFightStatus(uint32_t lineupId, const IdList& team, const IdList& bench) {
    m_fightLineupId = lineupId;
    m_fightTeam = team;
    m_fightBench = bench;
}

void BattleStatus::getFightStatus(uint32_t& lineupId, IdList& team, IdList& bench) const {
    lineupId = m_fightLineupId;
    team = m_fightTeam;
    bench = m_fightBench;
}
