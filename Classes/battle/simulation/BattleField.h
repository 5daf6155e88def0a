// One battle: the player's team against one enemy team for each wave. Each step advances it by one state; whoever
// drives it carries out what the state stands for before asking for the next.
#pragma once

#include "battle/simulation/BattleTeam.h"
#include "battle/simulation/FighterAddress.h"
#include "model/battle/BattleStatus.h"

class KeepEffectRes;

enum BattleFieldState : int {
    kStateStart,
    kStatePlayerAppear,
    kStateEnemyAppear,
    kStatePrepareAttack,
    kStateAttack,
    kStateAttackResult,
    kStateSwapHeroes,
    kStateMoveForward,
    kStateBattleOver,
    kStateRoundBegin,
    kStateRoundEnd,
    kStateWaveBegin,
    kStateWaveEnd,
};

class BattleField : public stage::Ref {
public:
    using BattleSide = ::BattleSide;

    static constexpr uint32_t kGuideStepCount = 14;
    static constexpr int kNeverSkip = -1;

    void initBattle(int sceneId, uint32_t maxWave, uint32_t maxRound, uint32_t maxSpeed, uint32_t curSpeed,
                    BattleStatus::BattleType type);
    void setPlayerTeam(BattleTeam* team) { m_playerTeam = team; }
    void addEnemyTeam(BattleTeam* team);
    void startBattle() { m_started = true; }
    void stopBattle() { m_started = false; }
    bool isBattleStart() const { return m_started; }
    BattleStatus::BattleType getBattleType() const { return m_battleType; }
    int getSceneId() const { return m_sceneId; }

    void updateBattle(float dt);
    BattleFieldState getState() const { return m_state; }

    // Waves count from 1. Null when there is no such team or fighter.
    BattleTeam* getPlayerTeam() const { return m_playerTeam; }
    BattleTeam* getEnemyTeam(uint32_t wave) const;
    BattleTeam* getTeam(BattleSide side, int wave) const;
    BattleHero* getFighter(const FighterAddress& address) const;
    // The player's team, then the current wave's.
    std::vector<BattleTeam*> getCurrentTeams() const;

    uint32_t getCurWave() const { return m_curWave; }
    uint32_t getMaxWave() const { return m_maxWave; }
    uint32_t getCurRound() const { return m_curRound; }
    uint32_t getMaxRound() const { return m_maxRound; }
    BattleSide getCurAtkSide() const { return m_atkSide; }
    uint32_t getCurAtkPos() const { return m_atkPos; }
    // Null when the turn is nobody's, as after a lasting effect has wiped out a side.
    BattleHero* getAttacker() const;

    bool isAllDead() const;
    bool isWinCurWave() const;
    bool isWinAll() const { return isWinCurWave() && m_curWave == m_maxWave; }
    bool isLose() const;
    bool isRoundEnd() const;
    bool allFightMemberDead() const;

    void updateTeamMember();
    void updateRound();
    void resetHeroSync();
    void resetHeroProperty();
    void updatePassiveTarget();
    void prepareAtk();
    // Writes the outcome, the stars and the drops into the player's battle record.
    void calcBattleResult() const;

    // Skipping becomes allowed at that round begin, counted over all waves.
    void setSkipEnable(bool enable) { m_skipEnabled = enable; }
    void setSkipRound(int round) { m_skipRound = round; }
    bool isSkipBattle() const { return m_skipAllowed; }

    // The tutorial battle stands still for a dialogue at every even step.
    uint32_t getGuideStep() const { return m_guideStep; }
    // False once the steps have run out.
    bool nextGuideStep();
    bool getGuideVisible() const { return m_guideStep < kGuideStepCount && m_guideStep % 2 == 0; }

    uint32_t getCurSpeed() const { return m_curSpeed; }
    void nextSpeed();
    void updateSpeed();
    // The ticks that one animation frame lasts, and whether a frame ends on this tick.
    float getPlaySpeed() const;
    bool playNextFrame(int tick) const;
    // The factor on every movement.
    float getMoveSpeed() const;

    // BattleFieldEffects.cpp: the combat formulas. Creating a value applies nothing.
    static stage::RefPtr<EffectValue> createEffectValue(const BattleHero* attacker, const BattleHero* target,
                                                        FightEffect effect, int skillValue);
    static void calcSuckBloodValue(BattleHero* attacker, const EffectValue* value);
    // The heal that pays out the life stolen so far, or null.
    static stage::RefPtr<EffectValue> createSuckBloodEffectValue(BattleHero* attacker);
    static stage::RefPtr<KeepEffect> createKeepEffect(BattleHero* attacker, const BattleHero* target, int level,
                                                      const KeepEffectRes* res);
    static bool isHitKeepEffect(FightEffect effect, int chance);
    static EffectValue::CalcMode getCalcMode(FightEffect effect);
    static HeroProperty getHeroProperty(FightEffect effect);

private:
    void advanceState();
    void countStateEntry();
    void handleAtkResult();
    void handleAtkEnd();
    void resetWaveCounters();
    void nextRound();
    void nextAttacker();
    // The turn order has ten slots: player 0, enemy 0, player 1 ... enemy 4.
    uint32_t getAttackSlot() const;
    void setAttackSlot(uint32_t slot);
    bool canActIn(uint32_t slot) const;
    FighterList getLivingFighters(BattleSide side) const;
    uint32_t getPassStar() const;

    stage::RefPtr<BattleTeam> m_playerTeam;
    stage::RefVector<BattleTeam> m_enemyTeams;
    int m_sceneId = -1;
    uint32_t m_maxSpeed = 3;
    uint32_t m_curSpeed = 1;
    uint32_t m_maxWave = 3;
    uint32_t m_curWave = 1;
    uint32_t m_maxRound = 30;
    uint32_t m_curRound = 1;
    uint32_t m_roundBeginCount = 0;
    bool m_started = false;
    BattleFieldState m_state = kStateStart;
    BattleSide m_atkSide = kSideEnemy;
    uint32_t m_atkPos = BattleTeam::kMaxFightMembers - 1;
    bool m_hasAttacker = false;
    bool m_win = false;
    BattleStatus::BattleType m_battleType = BattleStatus::kBattleStory;
    uint32_t m_guideStep = 0;
    bool m_skipEnabled = false;
    int m_skipRound = kNeverSkip;
    bool m_skipAllowed = false;
};
