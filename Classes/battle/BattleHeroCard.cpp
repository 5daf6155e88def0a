// What a fighter tells its card. It lies here so that the simulation knows no node.
#include "battle/simulation/BattleHero.h"

#include "battle/view/BattleCard.h"
#include "framework/image/RZFrameAni.h"

// While the card is null, the other methods here return without doing anything, so a fighter can
// be simulated with no card at all.
void BattleHero::setSprite(BattleCard* card) {
    m_card = card;
}

void BattleHero::updateSync() {
    if (m_card) m_card->setCurSync(static_cast<int>(m_sync));
}

// Both casts drop the fraction, so the card is given whole numbers only; the fighter's own values
// stay as they are.
void BattleHero::updateHp() {
    if (!m_card) return;
    m_card->setMaxHp(static_cast<int>(m_current[kHeroHp]));
    m_card->setCurHp(static_cast<int>(m_current[kHeroBattleHp]));
}

void BattleHero::setSpeed(int speed) {
    if (m_card) m_card->setAniFrameSpeed(speed);
}

// The tag is set before the card takes the animation over, because removeAniNode names the
// animation by that same number later.
void BattleHero::addAniNode(uint32_t tag, RZFrameAni* animation) {
    if (!m_card || !animation) return;
    animation->setTag(static_cast<int>(tag));
    m_card->addAniNode(animation);
}

void BattleHero::removeAniNode(uint32_t tag) {
    if (m_card) m_card->removeAniNode(static_cast<int>(tag));
}

void BattleHero::addHaloNode(uint32_t tag, RZFrameAni* animation) {
    if (!m_card || !animation) return;
    animation->setTag(static_cast<int>(tag));
    m_card->addHaloNode(animation);
}

void BattleHero::clearHaloNode() {
    if (m_card) m_card->removeHaloNode();
}
