// From fighters to points of the screen, and the placing of animations by their anchors.
#include "battle/BattleControl.h"

#include "battle/BattleGeometry.h"
#include "battle/simulation/BattleLayout.h"
#include "battle/view/BattleCard.h"
#include "framework/scene/Placement.h"

using namespace stage;

namespace {

constexpr float kFlightCell = 40;
constexpr float kPartOfACell = 0.99f;

constexpr uint32_t kGridSize = 3;
constexpr uint32_t kGridNumbering = 10;  // 1 to 9 are one grid, 11 to 19 the other

// From a rectangle's centre to its anchor point, with y upward.
Vec2 getAnchorOffset(BattleSide side, SubAnimationRes::AnchorPoint anchor, Size size) {
    // Anchors 1 to 9 run row by row from the top left, so 3 is the top right and gives (50, 30)
    // for a size of 100 by 60. 11 to 19 name the same cells. 0, 10, 20 and anything above give no
    // offset, which is the centre.
    const uint32_t cell = anchor % kGridNumbering;
    if (cell == 0 || anchor > 2 * kGridNumbering) return {};

    const float right = static_cast<float>((cell - 1) % kGridSize) - 1;
    const float up = 1 - static_cast<float>((cell - 1) / kGridSize);
    // Only the first grid is flipped top to bottom for the enemy: anchor 3 then gives (50, -30),
    // while 13 stays at (50, 30).
    const bool mirrored = anchor < kGridNumbering && side != kSidePlayer;
    return {right * size.width / 2, (mirrored ? -up : up) * size.height / 2};
}

int countCells(float distance) {
    // Rounds up: 40 gives 1 cell, 41 gives int(1.025 + 0.99) = 2. A distance of 0 gives 0, and a
    // remainder under a hundredth of a cell is dropped.
    return static_cast<int>(std::abs(distance) / kFlightCell + kPartOfACell);
}

Vec2 onSide(BattleSide side, Vec2 point) {
    return side == kSideEnemy ? getEnemyLayoutCoordinate(point) : point;
}

}  // namespace

BattleHero* BattleControl::getHeroByPos(const FighterAddress& fighter) const {
    return m_field->getFighter(fighter);
}

BattleCard* BattleControl::getCard(const FighterAddress& fighter) const {
    const BattleHero* hero = getHeroByPos(fighter);
    return hero ? hero->getSprite() : nullptr;
}

FighterAddress BattleControl::getHeroLayout(const BattleHero* hero) const {
    // The current wave goes into the address on both sides, so one kept into the next wave differs
    // from a fresh one. The hero must not be null.
    return {hero->isEnemy() ? kSideEnemy : kSidePlayer, static_cast<int>(m_field->getCurWave()),
            static_cast<int>(hero->getLayoutPos())};
}

Vec2 BattleControl::getCoordinate(const FighterAddress& fighter) const {
    const BattleTeam* team = m_field->getTeam(fighter.side, fighter.wave);
    return team ? onSide(fighter.side, BattleLayout::getCoordinate(team->getLayoutType(), fighter.pos)) : Vec2();
}

Vec2 BattleControl::getCardPos(const FighterAddress& fighter) const {
    const BattleCard* card = getCard(fighter);
    return card ? card->getPosition() : Vec2();
}

Vec2 BattleControl::getPlayPointPos(const FighterAddress& actor, const FighterAddress& target,
                                    SubAnimationRes::PlayPoint point) const {
    const Vec2 ownSide = onSide(actor.side, BattleLayout::getLineupCenterCoordinate());
    switch (point) {
        case SubAnimationRes::kPointActor: return getCardPos(actor);
        case SubAnimationRes::kPointTarget: return getCardPos(target);
        case SubAnimationRes::kPointOwnSide: return ownSide;
        // For an enemy actor the point is mapped twice, so this relies on the mapping being its
        // own inverse.
        case SubAnimationRes::kPointOtherSide: return getEnemyLayoutCoordinate(ownSide);
        case SubAnimationRes::kPointField: return BattleLayout::getBattleCenterCoordinate();
    }
    return {};
}

int BattleControl::getMoveStep(Vec2 from, Vec2 to) {
    // The longer axis sets the count: (0, 0) to (100, 30) needs 3 cells and 1, so 3 steps, and
    // getMoveSpeed() gives about (33.3, 10) for each.
    return std::max(countCells(to.x - from.x), countCells(to.y - from.y));
}

Vec2 BattleControl::getMoveSpeed(Vec2 from, Vec2 to) {
    const int steps = getMoveStep(from, to);
    // Zero steps means that the points practically coincide; the test avoids a division by zero.
    return steps == 0 ? Vec2() : (to - from) / static_cast<float>(steps);
}

Vec2 BattleControl::getAnchorPointPos(BattleSide side, SubAnimationRes::AnchorPoint anchor, Size size) {
    const Vec2 offset = getAnchorOffset(side, anchor, size);
    return {offset.x, -offset.y};
}

void BattleControl::changeBaseAnchor(SubAnimationRes::PlayPoint base, Vec2& point, SubAnimationRes::AnchorPoint anchor,
                                     BattleSide side) {
    // The points of the two sides stay as they are, since no rectangle is tied to them here.
    if (base == SubAnimationRes::kPointActor || base == SubAnimationRes::kPointTarget) {
        point += getAnchorOffset(side, anchor, getCardSize());
    } else if (base == SubAnimationRes::kPointField) {
        point += getAnchorOffset(side, anchor, getDesignSize());
    }
}

bool BattleControl::changeAnimationAnchor(BattleSide beginSide, BattleSide endSide, Vec2& begin, Vec2& end,
                                          SubAnimationRes::AnchorPoint beginAnchor,
                                          SubAnimationRes::AnchorPoint endAnchor, Size size) {
    const Vec2 gap = end - begin;
    // Points less than 1 apart on both axes count as one. Otherwise there is a real distance to
    // cover, and both points are left untouched.
    if (std::abs(gap.x) >= 1 || std::abs(gap.y) >= 1) return false;

    begin += getAnchorPointPos(beginSide, beginAnchor, size);
    end += getAnchorPointPos(endSide, endAnchor, size);
    return true;
}
