// Where the positions of a formation lie on the field, and the bonus that each row gives.
#pragma once

#include "config/GameEnums.h"
#include "stage/base/Geometry.h"

class BattleLayout {
public:
    enum Row : uint32_t { kFrontRow, kSecondRow, kThirdRow, kNoRow };

    BattleLayout() = delete;

    static void init() { sm_bInit = true; }

    // On the player's half; (0, 0) for a position that doesn't exist.
    static stage::Vec2 getCoordinate(uint32_t lineupId, uint32_t pos);
    static stage::Vec2 getEnemyCoordinate(uint32_t lineupId, uint32_t pos);
    static stage::Vec2 getLineupCenterCoordinate();
    static stage::Vec2 getBattleCenterCoordinate();

    static Row getRowIndex(uint32_t lineupId, uint32_t pos);
    static bool isFrontRow(uint32_t lineupId, uint32_t pos) { return getRowIndex(lineupId, pos) == kFrontRow; }
    static bool isSecondRow(uint32_t lineupId, uint32_t pos) { return getRowIndex(lineupId, pos) == kSecondRow; }
    static bool isThirdRow(uint32_t lineupId, uint32_t pos) { return getRowIndex(lineupId, pos) == kThirdRow; }

    // In percent, at the player's level of the formation, whichever side stands in it.
    static uint32_t getAffectValue(uint32_t lineupId, uint32_t pos, HeroProperty property);

private:
    static inline bool sm_bInit = false;
};
