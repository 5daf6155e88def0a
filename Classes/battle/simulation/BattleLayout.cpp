/*
 * Turns a formation id and a position into a point on the field, a row and a percentage bonus.
 * Points and rows both rest on one look-up of the position's grid point, so they agree with each
 * other. Enemy points are the player's mirrored top to bottom. The bonus combines the row with the
 * formation's level from the player's status, and nothing is cached between calls.
 */
#include "battle/simulation/BattleLayout.h"

#include "config/ResPool.h"
#include "config/device/ConfigData.h"
#include "config/story/LineupRes.h"
#include "config/story/LineupResCfg.h"
#include "model/battle/LineupStatus.h"
#include "model/story/StatusManage.h"

#include <optional>

using stage::Vec2;

namespace {

constexpr uint32_t kAreaWidth = 632;  // of a formation, cards included
constexpr uint32_t kAreaLeft = (ConfigData::kDesignWidth - kAreaWidth) / 2;
constexpr uint32_t kCentreX = kAreaLeft + kAreaWidth / 2;
constexpr uint32_t kFirstColumnX = kAreaLeft + 64;
constexpr uint32_t kColumnStep = 84;  // half a cell, so that rows can be staggered
constexpr uint32_t kBackRowY = 168;
constexpr uint32_t kRowStep = 120;
constexpr uint32_t kFrontGridRow = 2;

// Empty if the formation has no record, the position is out of range or the record has no point
// for it.
std::optional<LineupPoint> findGridPoint(uint32_t lineupId, uint32_t pos) {
    const LineupRes* res = ResPool::getLineupResPool()->getRes(lineupId);
    LineupPoint point;
    if (!res || pos >= kLineupPositionCount || !res->getLineupPoint(pos, point.column, point.row)) return {};
    return point;
}

}  // namespace

Vec2 BattleLayout::getCoordinate(uint32_t lineupId, uint32_t pos) {
    if (pos >= kLineupPositionCount) return {};
    const LineupPoint point = findGridPoint(lineupId, pos).value_or(LineupPoint{});
    // Column 2 in grid row 1 lies 168 right of the first column, at a y of 168 + 120 = 288.
    return {kFirstColumnX + kColumnStep * point.column, kBackRowY + kRowStep * point.row};
}

Vec2 BattleLayout::getEnemyCoordinate(uint32_t lineupId, uint32_t pos) {
    const Vec2 point = getCoordinate(lineupId, pos);
    // Only y is mirrored, so equal columns face each other.
    return {point.x, ConfigData::kDesignHeight - point.y};
}

Vec2 BattleLayout::getLineupCenterCoordinate() {
    return {kCentreX, kBackRowY + kRowStep};
}

Vec2 BattleLayout::getBattleCenterCoordinate() {
    return {kCentreX, (ConfigData::kDesignHeight - 48) / 2};
}

// Grid rows count from the back and Row from the front: grid row 2 is kFrontRow, 0 is kThirdRow.
// The bound also keeps the unsigned subtraction from wrapping.
BattleLayout::Row BattleLayout::getRowIndex(uint32_t lineupId, uint32_t pos) {
    const auto point = findGridPoint(lineupId, pos);
    return point && point->row <= kFrontGridRow ? static_cast<Row>(kFrontGridRow - point->row) : kNoRow;
}

uint32_t BattleLayout::getAffectValue(uint32_t lineupId, uint32_t pos, HeroProperty property) {
    const Row row = getRowIndex(lineupId, pos);
    if (row == kNoRow || lineupId == ResPool::getLineupResCfg()->getNormalLineupResId()) return 0;

    const Lineup* lineup = StatusManage::getStatusManage()->getLineupStatus()->getLineupById(lineupId);
    if (!lineup || lineup->getLevel() >= kLineupLevelCount) return 0;

    uint32_t percent = 0;
    // The record needs no null check, since getRowIndex found a row in it above. Matching effects
    // add up: 5 and 10 give 15 percent.
    for (const LineupEffect& effect : ResPool::getLineupResPool()->getRes(lineupId)->getEffectList()) {
        if (effect.property == property && effect.row == row) percent += effect.value[lineup->getLevel()];
    }
    return percent;
}
