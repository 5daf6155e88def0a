// The commands that place, move, turn and scale a fighter's card. One for an empty position just finishes.
#include "battle/BattleControl.h"

#include "battle/BattleGeometry.h"
#include "battle/view/BattleCard.h"
#include "battle/view/BattleLayer.h"

using namespace stage;

namespace {

// One to take the start value, one that lasts until the end value is reached.
constexpr int kApproachSteps = 2;

}  // namespace

Script BattleControl::buildHeroJoinScript(BattleSide side, int wave, int itemId, Vec2 point) {
    return makeCommand(kHeroJoin, 1, {side, wave, itemId}, {point.x, point.y});
}

// By item id, since the fighter may have left its position by the time this runs.
Script BattleControl::buildHeroRemoveScript(const FighterAddress& fighter) {
    const BattleHero* hero = getHeroByPos(fighter);
    // A position that is empty while building gives null; once built, the command needs only side,
    // wave and item id.
    if (!hero) return nullptr;
    return makeCommand(kHeroRemove, 1, {fighter.side, fighter.wave, static_cast<int>(hero->getItemId())});
}

Script BattleControl::buildHeroToTopScript(const FighterAddress& fighter) {
    return makeFighterCommand(kHeroToTop, 1, fighter);
}

Script BattleControl::buildModifyAnchorScript(const FighterAddress& fighter, Vec2 anchor) {
    return makeFighterCommand(kModifyAnchor, 1, fighter, {anchor.x, anchor.y});
}

Script BattleControl::buildSetCardStatusScript(const FighterAddress& fighter, int status) {
    // The status is the fourth int, index 3, behind the three of the address.
    return makeCommand(kSetCardStatus, 1, {fighter.side, fighter.wave, fighter.pos, status});
}

Script BattleControl::buildHeroMoveScript(const FighterAddress& fighter, Vec2 from, Vec2 to, Vec2 speed) {
    // Six floats make three points, read back at offsets 0, 2 and 4 as start, end and speed.
    return makeFighterCommand(kHeroMove, kApproachSteps, fighter, {from.x, from.y, to.x, to.y, speed.x, speed.y});
}

Script BattleControl::buildHeroRotationScript(const FighterAddress& fighter, float from, float to, float speed) {
    // The floats are start, end and speed at indexes 0, 1 and 2, the layout that approachOnCard
    // expects; the 3D, walk and scale commands share it.
    return makeFighterCommand(kHeroRotation, kApproachSteps, fighter, {from, to, speed});
}

Script BattleControl::buildHeroRotation3DScript(const FighterAddress& fighter, float from, float to, float speed) {
    return makeFighterCommand(kHeroRotation3D, kApproachSteps, fighter, {from, to, speed});
}

Script BattleControl::buildHeroWalkScript(const FighterAddress& fighter, float from, float to, float speed) {
    return makeFighterCommand(kHeroWalk, kApproachSteps, fighter, {from, to, speed});
}

Script BattleControl::buildHeroScaleScript(const FighterAddress& fighter, float from, float to, float speed) {
    return makeFighterCommand(kHeroScale, kApproachSteps, fighter, {from, to, speed});
}

// Finds the fighter by item id, the third int of the join and remove commands, where the other
// commands hold a position. Null when the team or the member doesn't exist.
BattleCard* BattleControl::getMemberCard(const RZScript& node) const {
    const BattleTeam* team = m_field->getTeam(static_cast<BattleSide>(node.getIntParam(0)), node.getIntParam(1));
    const BattleHero* hero = team ? team->getMember(node.getIntParam(2)) : nullptr;
    return hero ? hero->getSprite() : nullptr;
}

void BattleControl::executeHeroJoinScript(RZScript& node, float /*dt*/) {
    if (BattleCard* card = getMemberCard(node)) {
        card->setPosition(readPoint(node));
        m_battleLayer->addHero(card);
    }
    // The step is taken without a card too, so a missing fighter can't hold up the script.
    node.nextStep();
}

void BattleControl::executeHeroRemoveScript(RZScript& node, float /*dt*/) {
    if (BattleCard* card = getMemberCard(node)) card->removeFromParent();
    node.nextStep();
}

void BattleControl::executeHeroToTopScript(RZScript& node, float /*dt*/) {
    // The card of a fighter who fell earlier in the same attack must not come back.
    BattleCard* card = getCard(readAddress(node));
    if (card && card->getParent()) {
        // Taking the card out and adding it again is what brings it to the top; its position isn't
        // set, unlike in a join.
        card->removeFromParent(false);
        m_battleLayer->addHero(card);
    }
    node.nextStep();
}

void BattleControl::executeModifyAnchorScript(RZScript& node, float /*dt*/) {
    if (BattleCard* card = getCard(readAddress(node))) card->setAnchorPoint(readPoint(node));
    node.nextStep();
}

void BattleControl::executeSetCardStatusScript(RZScript& node, float /*dt*/) {
    if (BattleCard* card = getCard(readAddress(node))) {
        card->setStatus(static_cast<BattleCard::BattleCardStatus>(node.getIntParam(3)));
    }
    node.nextStep();
}

void BattleControl::executeHeroMoveScript(RZScript& node, float dt) {
    BattleCard* card = getCard(readAddress(node));
    // Finishes outright, since with two steps a single nextStep would leave the node running.
    if (!card) return node.forceFinish();

    const Vec2 from = readPoint(node, 0);
    if (node.getCurStep() == 0) {
        // The card is put at the given start wherever it stood before, so a start that differs
        // from where the last movement ended shows as a jump.
        card->setPosition(from);
        return node.nextStep();
    }
    const Vec2 to = readPoint(node, 2);
    const Vec2 next = getNextPos(from, to, card->getPosition(), readPoint(node, 4) * getStepScale(dt));
    card->setPosition(next);
    // The comparison is exact: the node ends only when getNextPos returns the end point itself, so
    // it mustn't settle just short of it.
    if (next == to) node.nextStep();
}

// Drives a property that has one float value; std::invoke lets get and set be member functions or
// lambdas. The current value is read from the card each time, not kept in the node, so two nodes
// running at once on the same property would disturb each other. From 0 to 30 at speed 10 and step
// scale 1, the first call sets 0; if getNextValue adds the speed, the next three set 10, 20 and
// 30, and the last of them ends the node.
template <class Get, class Set>
void BattleControl::approachOnCard(RZScript& node, float dt, Get get, Set set) {
    BattleCard* card = getCard(readAddress(node));
    if (!card) return node.forceFinish();

    const float from = node.getFloatParam(0);
    if (node.getCurStep() == 0) {
        std::invoke(set, card, from);
        return node.nextStep();
    }
    const float to = node.getFloatParam(1);
    const float next = getNextValue(from, to, std::invoke(get, card), node.getFloatParam(2) * getStepScale(dt));
    std::invoke(set, card, next);
    if (next == to) node.nextStep();
}

void BattleControl::executeHeroRotationScript(RZScript& node, float dt) {
    approachOnCard(node, dt, &BattleCard::getRotation, &BattleCard::setRotation);
}

void BattleControl::executeHeroRotation3DScript(RZScript& node, float dt) {
    const auto getTurn = [](const BattleCard* card) { return card->getCardRotation3D().y; };
    // Only the turn about y is animated, and each step sets x and z to 0.
    const auto setTurn = [](BattleCard* card, float degrees) { card->setCardRotation3D({0, degrees, 0}); };
    approachOnCard(node, dt, getTurn, setTurn);
}

void BattleControl::executeHeroWalkScript(RZScript& node, float dt) {
    approachOnCard(node, dt, &BattleCard::get3DWalkRotation, &BattleCard::set3DWalkRotation);
}

void BattleControl::executeHeroScaleScript(RZScript& node, float dt) {
    approachOnCard(node, dt, &BattleCard::getCardScale, &BattleCard::setCardScale);
}
