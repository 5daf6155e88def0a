// The player rules. The game goes by the rows of PlayerLevelRes rather than by the level formulas here.
#pragma once

#include "config/pool/BaseRes.h"

// Holds one row of player rules and offers formulas by level beside it. The two halves are
// independent: the formulas are static and use their own constants, so changing a base or
// parameter column does not change their results. Only getSlaveHeroLv combines columns, turning
// three of them into a lookup by slot.
class PlayerResCfg : public BaseRes {
public:
    struct Row {
        uint32_t id = 0;
        uint32_t evolveNeedLv = 0;
        uint32_t decompNeedLv = 0;
        uint32_t refinNeedLv = 0;
        uint32_t equRefinNeedLv = 0;
        uint32_t equStrongNeedLv = 0;
        // These three are separate columns, but callers with a slot number reach them through
        // getSlaveHeroLv, where slot 0 is the first.
        uint32_t slaveHero1Lv = 0;
        uint32_t slaveHero2Lv = 0;
        uint32_t slaveHero3Lv = 0;
        // From here on the columns are only stored and handed out; no formula of this class reads
        // them.
        uint32_t baseUpgradeExp = 0;
        uint32_t upgradeExpParam1 = 0;
        uint32_t upgradeExpParam2 = 0;
        uint32_t baseLead = 0;
        uint32_t leadParam = 0;
        uint32_t baseHeroBag = 0;
        uint32_t heroBagParam = 0;
        uint32_t baseEquBag = 0;
        uint32_t equBagParam = 0;
        uint32_t baseFriendNumber = 0;
        uint32_t friendNumberParam = 0;
        uint32_t baseStrength = 0;
        uint32_t baseStrengthAward = 0;
        uint32_t strengthAwardParam = 0;
    };

    explicit PlayerResCfg(Row row) : BaseRes(row.id), m_row(row) {}
    const Row& row() const { return m_row; }

    uint32_t getEvolveNeedLv() const { return m_row.evolveNeedLv; }
    uint32_t getDecompNeedLv() const { return m_row.decompNeedLv; }
    uint32_t getRefinNeedLv() const { return m_row.refinNeedLv; }
    uint32_t getEquRefinNeedLv() const { return m_row.equRefinNeedLv; }
    uint32_t getEquStrongNeedLv() const { return m_row.equStrongNeedLv; }
    uint32_t getSlaveHero1Lv() const { return m_row.slaveHero1Lv; }
    uint32_t getSlaveHero2Lv() const { return m_row.slaveHero2Lv; }
    uint32_t getSlaveHero3Lv() const { return m_row.slaveHero3Lv; }
    uint32_t getBaseUpgradeExp() const { return m_row.baseUpgradeExp; }
    uint32_t getUpgradeExpParam1() const { return m_row.upgradeExpParam1; }
    uint32_t getUpgradeExpParam2() const { return m_row.upgradeExpParam2; }
    uint32_t getBaseLead() const { return m_row.baseLead; }
    uint32_t getLeadParam() const { return m_row.leadParam; }
    uint32_t getBaseHeroBag() const { return m_row.baseHeroBag; }
    uint32_t getHeroBagParam() const { return m_row.heroBagParam; }
    uint32_t getBaseEquBag() const { return m_row.baseEquBag; }
    uint32_t getEquBagParam() const { return m_row.equBagParam; }
    uint32_t getBaseFriendNumber() const { return m_row.baseFriendNumber; }
    uint32_t getFriendNumberParam() const { return m_row.friendNumberParam; }
    uint32_t getBaseStrength() const { return m_row.baseStrength; }
    uint32_t getBaseStrengthAward() const { return m_row.baseStrengthAward; }
    uint32_t getStrengthAwardParam() const { return m_row.strengthAwardParam; }

    // The player level that opens bench slot 0, 1 or 2.
    uint32_t getSlaveHeroLv(uint32_t slot) const;

    // Up to level 30 the result is 10 * lv + 90, so level 10 gives 190. Above that a cubic term
    // joins in and the result is cut to a multiple of 10.
    static int getPlayerUpgradeExp(uint32_t lv);
    static int getPlayerLeaderShip(uint32_t lv);
    // One more place for each level: level 10 gives 59.
    static int getPlayerHeroBag(uint32_t lv);
    // Half a place for each level, so it takes two levels to gain one: level 10 gives 24 and level
    // 12 gives 25.
    static int getPlayerEquBag(uint32_t lv);
    static int getPlayerFriendBag(uint32_t lv);
    // Equals the level up to 120 and stays at 120 above it.
    static int getPlayerStamina(uint32_t lv);

private:
    Row m_row;
};
