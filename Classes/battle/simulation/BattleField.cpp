// The states of a battle, its turn order and its result.
#include "battle/simulation/BattleField.h"

#include "model/story/StatusManage.h"
#include "stage/base/Log.h"

#include <algorithm>

namespace {

// Slots number the turn order over both sides, so an even slot is the player's and an odd one the
// enemy's. Placing the turn on the last slot makes the next search begin at slot 0, the player's
// first position.
constexpr uint32_t kSlotCount = 2 * BattleTeam::kMaxFightMembers;
constexpr uint32_t kLastSlot = kSlotCount - 1;
constexpr uint32_t kLastQuickRound = 6;  // of the last wave; a slower win gets one star

struct Pace {
    int ticksPerFrame;
    float moveFactor;
};

// Any speed other than 1 or 2 gets the fastest pace, 0 included.
Pace paceOf(uint32_t speed) {
    if (speed == 1) return {3, 1.7f};
    if (speed == 2) return {2, 2.7f};
    return {1, 3.7f};
}

BattleSide sideOfSlot(uint32_t slot) {
    return slot % 2 == 0 ? kSidePlayer : kSideEnemy;
}

BattleSide opponentOf(BattleSide side) {
    return side == kSidePlayer ? kSideEnemy : kSidePlayer;
}

}  // namespace

void BattleField::initBattle(int sceneId, uint32_t maxWave, uint32_t maxRound, uint32_t maxSpeed, uint32_t curSpeed,
                             BattleStatus::BattleType type) {
    m_sceneId = sceneId;
    m_maxWave = maxWave;
    m_maxRound = maxRound;
    m_maxSpeed = maxSpeed;
    m_curSpeed = curSpeed;
    m_battleType = type;
}

// The limit is m_maxWave, so initBattle has to run before the teams are added. A null team, or one
// beyond the limit, is dropped silently.
void BattleField::addEnemyTeam(BattleTeam* team) {
    if (team && m_enemyTeams.size() < m_maxWave) m_enemyTeams.push_back(team);
}

BattleTeam* BattleField::getEnemyTeam(uint32_t wave) const {
    // Wave 1 is at index 0. Wave 0 is caught first, since 0 - 1 would wrap round to a huge index.
    return wave == 0 ? nullptr : m_enemyTeams.at(wave - 1);
}

BattleTeam* BattleField::getTeam(BattleSide side, int wave) const {
    return side == kSidePlayer ? getPlayerTeam() : getEnemyTeam(wave);
}

BattleHero* BattleField::getFighter(const FighterAddress& address) const {
    const BattleTeam* team = getTeam(address.side, address.wave);
    return team ? team->getFightMember(address.pos) : nullptr;
}

std::vector<BattleTeam*> BattleField::getCurrentTeams() const {
    std::vector<BattleTeam*> teams = {getPlayerTeam(), getEnemyTeam(m_curWave)};
    // Without this the callers, which loop over the teams without a check, would call through a
    // null pointer.
    std::erase(teams, nullptr);
    return teams;
}

FighterList BattleField::getLivingFighters(BattleSide side) const {
    const BattleTeam* team = getTeam(side, m_curWave);
    return team ? team->getLivingFighters() : FighterList{};
}

BattleHero* BattleField::getAttacker() const {
    if (!m_hasAttacker) return nullptr;
    return getFighter({m_atkSide, static_cast<int>(m_curWave), static_cast<int>(m_atkPos)});
}

void BattleField::updateBattle(float /*dt*/) {
    // The guide battle begins at step 0, which is a visible one, so even once started it stays in
    // its first state until nextGuideStep is called from outside.
    if (!m_started || (m_battleType == BattleStatus::kBattleGuide && getGuideVisible())) return;

    const BattleFieldState before = m_state;
    advanceState();
    // Entries count only when the state has changed. The finished battle keeps its state on every
    // further call, and would otherwise use up one guide step each time.
    if (m_state != before) countStateEntry();
}

void BattleField::advanceState() {
    switch (m_state) {
        case kStateStart: m_state = kStatePlayerAppear; break;
        case kStatePlayerAppear: m_state = kStateEnemyAppear; break;
        case kStateEnemyAppear:
            // The first wave never passes through handleAtkResult's reset, so the counters are
            // also set here, before any round begins.
            resetWaveCounters();
            m_state = kStateWaveBegin;
            break;
        case kStateWaveBegin: m_state = kStateRoundBegin; break;
        case kStateRoundBegin:
            m_state = kStatePrepareAttack;
            // The attacker is chosen one state before prepareAtk needs it, so whoever drives the
            // battle can already read it during kStatePrepareAttack.
            nextAttacker();
            break;
        case kStatePrepareAttack:
            prepareAtk();
            m_state = kStateAttack;
            break;
        case kStateAttack: m_state = kStateAttackResult; break;
        case kStateAttackResult: handleAtkResult(); break;
        case kStateRoundEnd:
            m_state = kStateSwapHeroes;
            nextRound();
            break;
        case kStateSwapHeroes: m_state = kStateRoundBegin; break;
        case kStateWaveEnd: m_state = kStateMoveForward; break;
        case kStateMoveForward: m_state = kStateEnemyAppear; break;
        case kStateBattleOver: break;
    }
}

void BattleField::countStateEntry() {
    if (m_state == kStateRoundBegin) {
        ++m_roundBeginCount;
        stage::log("round11:%d, %d", m_curRound, m_roundBeginCount);
        // This count runs on over the waves while m_curRound restarts. With a skip round of 3 and
        // a first wave of two rounds, skipping opens in round 1 of the second wave. The match is
        // exact, so skipping has to be enabled by that moment; once allowed, it stays allowed.
        if (m_skipEnabled && static_cast<int>(m_roundBeginCount) == m_skipRound) m_skipAllowed = true;
    } else if (m_state == kStateWaveBegin || m_state == kStateWaveEnd || m_state == kStateBattleOver) {
        nextGuideStep();
    }
}

void BattleField::handleAtkResult() {
    if (isWinAll() || isLose()) {
        // The win is asked again because either condition leads here. A last wave that falls on
        // the very attack that ends the last round counts as won.
        m_win = isWinAll();
        m_state = kStateBattleOver;
    } else if (isWinCurWave()) {
        // The wave moves on before kStateWaveEnd is entered, so during that state and
        // kStateMoveForward the current enemy team is already the next one. A final win skips this
        // branch and keeps m_curRound for the star count.
        ++m_curWave;
        resetWaveCounters();
        m_state = kStateWaveEnd;
    } else {
        updateTeamMember();
        handleAtkEnd();
    }
}

void BattleField::handleAtkEnd() {
    // This runs after updateTeamMember, so the slots are judged as the team update has left them.
    if (isRoundEnd()) {
        m_state = kStateRoundEnd;
    } else if (allFightMemberDead()) {
        // The bench comes on, and the next round starts from the top.
        setAttackSlot(kLastSlot);
        m_state = kStateRoundEnd;
    } else {
        m_state = kStatePrepareAttack;
        nextAttacker();
    }
}

void BattleField::resetWaveCounters() {
    m_curRound = 1;
    setAttackSlot(kLastSlot);
}

void BattleField::nextRound() {
    // The round stops at the maximum, which is why isLose can test for equality.
    if (m_curRound < m_maxRound) ++m_curRound;
}

uint32_t BattleField::getAttackSlot() const {
    // Player position 3 is slot 6 and enemy position 3 is slot 7. setAttackSlot is the exact
    // inverse: 7 is odd, so the enemy's, and 7 / 2 gives position 3.
    return 2 * m_atkPos + (m_atkSide == kSidePlayer ? 0 : 1);
}

void BattleField::setAttackSlot(uint32_t slot) {
    m_atkSide = sideOfSlot(slot);
    m_atkPos = slot / 2;
}

bool BattleField::canActIn(uint32_t slot) const {
    const BattleHero* hero = getFighter({sideOfSlot(slot), static_cast<int>(m_curWave), static_cast<int>(slot / 2)});
    return hero && !hero->isDead();
}

void BattleField::nextAttacker() {
    // Cleared first, so that when a side is wiped out or nobody can act, getAttacker gives null
    // and prepareAtk does nothing.
    m_hasAttacker = false;
    if (!m_started || isAllDead() || isWinCurWave()) return;

    // The search goes once round the circle and tries the current slot last. From slot 7, with 8,
    // 9 and 0 unable to act, it settles on slot 1. The slot changes only when a fighter is found.
    for (uint32_t ahead = 1; ahead <= kSlotCount; ++ahead) {
        const uint32_t slot = (getAttackSlot() + ahead) % kSlotCount;
        if (!canActIn(slot)) continue;
        setAttackSlot(slot);
        m_hasAttacker = true;
        return;
    }
}

void BattleField::prepareAtk() {
    if (BattleHero* attacker = getAttacker()) {
        attacker->decideSkill(getLivingFighters(m_atkSide), getLivingFighters(opponentOf(m_atkSide)));
    }
}

bool BattleField::isAllDead() const {
    // A missing player team counts as wiped out, whereas isWinCurWave does not take a missing
    // enemy team for a victory.
    return !m_playerTeam || m_playerTeam->isAllDead();
}

bool BattleField::isWinCurWave() const {
    const BattleTeam* enemies = getEnemyTeam(m_curWave);
    return enemies && enemies->isAllDead();
}

// A last round cut short by an emptied side has ended too, or the bench would fight one round more.
bool BattleField::isLose() const {
    return isAllDead() || (m_curRound == m_maxRound && (isRoundEnd() || allFightMemberDead()));
}

bool BattleField::isRoundEnd() const {
    // Only the slots behind the current one matter. After slot 6, a dead fighter in 7 and a living
    // one in 8 keep the round open; after slot 9 the loop has nothing to check and the round is
    // over.
    for (uint32_t slot = getAttackSlot() + 1; slot < kSlotCount; ++slot) {
        if (canActIn(slot)) return false;
    }
    return true;
}

bool BattleField::allFightMemberDead() const {
    // One side without living fighters is enough; it need not be both.
    return getLivingFighters(kSidePlayer).empty() || getLivingFighters(kSideEnemy).empty();
}

void BattleField::updateTeamMember() {
    for (BattleTeam* team : getCurrentTeams()) team->updateMember();
}

void BattleField::updateRound() {
    for (BattleTeam* team : getCurrentTeams()) team->updateRound();
}

void BattleField::resetHeroSync() {
    for (const BattleTeam* team : getCurrentTeams()) {
        for (BattleHero* hero : team->getFightMembers()) hero->resetSanAdaptRate();
    }
}

void BattleField::resetHeroProperty() {
    for (const BattleTeam* team : getCurrentTeams()) {
        // Only the living are reset. The reset also restores the battle HP from the raw values,
        // and that is what isDead reads, so a dead fighter could come back to life.
        for (BattleHero* hero : team->getLivingFighters()) hero->resetAllCurProperty();
    }
}

void BattleField::updatePassiveTarget() {
    for (const BattleSide side : {kSidePlayer, kSideEnemy}) {
        const FighterList allies = getLivingFighters(side);
        // Both lists are seen from the side whose passive skills are being aimed, so allies and
        // enemies swap on the second pass.
        const FighterList enemies = getLivingFighters(opponentOf(side));
        for (BattleHero* hero : allies) {
            for (BattleSkill* skill : hero->getPassiveSkills()) {
                hero->decideTarget(skill, allies, enemies);
                stage::log("%d, %d", hero->isEnemy(), hero->getLayoutPos());
                skill->printSkillTarget();
            }
        }
    }
}

uint32_t BattleField::getPassStar() const {
    if (!m_win) return 0;
    if (m_curRound > kLastQuickRound) return 1;
    // Those in position and those on the bench together show whether anyone was lost: of 6
    // members, 5 and 1 give three stars, 4 and 1 give two.
    const uint32_t remaining = m_playerTeam->getFightMemberCount() + m_playerTeam->getWaitMemberCount();
    return remaining == m_playerTeam->getMemberCount() ? 3 : 2;
}

void BattleField::calcBattleResult() const {
    BattleStatus& record = *StatusManage::getStatusManage()->getBattleStatus();
    record.setIsWin(m_win);
    record.setPassStar(getPassStar());
    // A lost battle records no drops, not even those of waves already beaten.
    if (!m_win) return;

    for (const BattleTeam* team : m_enemyTeams) {
        for (const BattleHero* enemy : team->getMembers()) {
            if (const DropItem* drop = enemy->getDropItem()) record.addDropItem(*drop);
        }
    }
}

bool BattleField::nextGuideStep() {
    // The step stops at 14. Going from 12 to 13 returns true, from 13 to 14 false, and from then
    // on the guide is no longer visible.
    if (m_guideStep < kGuideStepCount) ++m_guideStep;
    return m_guideStep < kGuideStepCount;
}

void BattleField::nextSpeed() {
    // With a maximum of 3 the speed goes 1, 2, 3 and back to 1. The teams learn of it only through
    // updateSpeed, which reaches the current wave's enemies but not those of later waves.
    m_curSpeed = m_curSpeed < m_maxSpeed ? m_curSpeed + 1 : 1;
}

void BattleField::updateSpeed() {
    for (BattleTeam* team : getCurrentTeams()) team->updateSpeed(static_cast<int>(m_curSpeed));
}

float BattleField::getPlaySpeed() const {
    return static_cast<float>(paceOf(m_curSpeed).ticksPerFrame);
}

bool BattleField::playNextFrame(int tick) const {
    // Speed 1 moves on at ticks 0, 3 and 6, speed 2 at every even tick, and speed 3 at every tick.
    return tick % paceOf(m_curSpeed).ticksPerFrame == 0;
}

float BattleField::getMoveSpeed() const {
    return paceOf(m_curSpeed).moveFactor;
}
