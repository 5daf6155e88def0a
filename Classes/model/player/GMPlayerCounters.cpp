/*
 * Turns the player's counter accessors into reads and writes of PropsPool, keyed by a PropsType.
 * Most accessors name their type directly; scrolls and lineup books first work it out from a level
 * or lineup type. Both helpers accept a missing pool and kPropsNone, so the accessors need no
 * tests of their own.
 */
#include "model/player/GMPlayer.h"

#include "config/story/LineupResCfg.h"
#include "model/pool/PropsPool.h"

namespace {

// Levels from 0 up to, but not including, this number have a scroll counter.
constexpr uint32_t kScrollLevelCount = 4;

// The record outlives the game scene, and outside it there is no pool.
uint32_t readCounter(PropsType type) {
    const PropsPool* pool = PropsPool::getPropsPool();
    return pool && type != kPropsNone ? pool->getPlayerProperty(type) : 0;
}

// A write without a pool or type is dropped silently, and a later read then gives 0 rather than
// the value passed in.
void writeCounter(PropsType type, uint32_t count) {
    PropsPool* pool = PropsPool::getPropsPool();
    if (pool && type != kPropsNone) pool->setPlayerProperty(type, count);
}

PropsType scrollType(SkillLevel level) {
    // Level 2 becomes kPropsScroll + 2, so the scroll types must stay consecutive and in level
    // order in PropsType. Level 4 gives kPropsNone.
    return level < kScrollLevelCount ? static_cast<PropsType>(kPropsScroll + static_cast<uint32_t>(level)) : kPropsNone;
}

}  // namespace

void GMPlayer::setCoinSum(uint32_t count) {
    writeCounter(kPropsCoin, count);
}

uint32_t GMPlayer::getCoinSum() const {
    return readCounter(kPropsCoin);
}

void GMPlayer::setDiamondSum(uint32_t count) {
    writeCounter(kPropsDiamond, count);
}

uint32_t GMPlayer::getDiamondSum() const {
    return readCounter(kPropsDiamond);
}

void GMPlayer::setOriginalStrength(uint32_t units) {
    writeCounter(kPropsStrength, units);
}

uint32_t GMPlayer::getOriginalStrength() const {
    return readCounter(kPropsStrength);
}

void GMPlayer::setHeroBag(uint32_t size) {
    writeCounter(kPropsHeroBag, size);
}

uint32_t GMPlayer::getHeroBag() const {
    return readCounter(kPropsHeroBag);
}

void GMPlayer::setEquBag(uint32_t size) {
    writeCounter(kPropsEquBag, size);
}

uint32_t GMPlayer::getEquBag() const {
    return readCounter(kPropsEquBag);
}

void GMPlayer::setBaptizeStone(uint32_t count) {
    writeCounter(kPropsBaptizeStone, count);
}

uint32_t GMPlayer::getBaptizeStone() const {
    return readCounter(kPropsBaptizeStone);
}

void GMPlayer::setEvolveStone(uint32_t count) {
    writeCounter(kPropsEvolveStone, count);
}

uint32_t GMPlayer::getEvolveStone() const {
    return readCounter(kPropsEvolveStone);
}

void GMPlayer::setActivePoint(uint32_t count) {
    writeCounter(kPropsActivePoint, count);
}

uint32_t GMPlayer::getActivePoint() const {
    return readCounter(kPropsActivePoint);
}

uint32_t GMPlayer::getCurStrength() const {
    // Whole-number division drops the remainder: 1499 units give 4 points and 1500 give 5.
    return static_cast<uint32_t>(static_cast<int>(getOriginalStrength()) / kStrengthUnitsPerPoint);
}

void GMPlayer::setScroll(SkillLevel level, uint32_t count) {
    writeCounter(scrollType(level), count);
}

uint32_t GMPlayer::getScroll(SkillLevel level) const {
    return readCounter(scrollType(level));
}

void GMPlayer::setLineupBook(uint32_t lineupType, uint32_t count) {
    // If the lineup type maps to kPropsNone, nothing is written, and getLineupBook() reads 0 for
    // it.
    writeCounter(LineupResCfg::bookTypeOf(lineupType), count);
}

uint32_t GMPlayer::getLineupBook(uint32_t lineupType) const {
    return readCounter(LineupResCfg::bookTypeOf(lineupType));
}
