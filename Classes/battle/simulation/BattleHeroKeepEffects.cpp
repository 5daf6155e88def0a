// The lasting effects on a fighter, and which animations stand for them.
#include "battle/simulation/BattleHero.h"

#include <algorithm>
#include <set>

namespace {

// A dormant effect waits behind another of its kind. Overlays never count as dormant, whatever
// their validity.
bool isDormant(const KeepEffect* effect) {
    return !effect->getIsValid() && !effect->getIsOverlay();
}

}  // namespace

// Overlays are passed over, so they neither block an ordinary effect of their kind nor get
// displaced by one.
KeepEffect* BattleHero::findEffectInForce(FightEffect kind) const {
    const auto found = std::ranges::find_if(m_keepEffects, [kind](const KeepEffect* effect) {
        return effect->getFightEffect() == kind && effect->getIsValid() && !effect->getIsOverlay();
    });
    return found == m_keepEffects.end() ? nullptr : *found;
}

// Of the ordinary effects of one kind, the strongest is in force and the rest wait in the list.
// With 20 in force, adding 30 makes the 20 dormant; adding another 20 leaves the first in force.
// The result is 1 whenever there was a rival, even a beaten one, and 0 otherwise, also for null.
int BattleHero::addKeepEffect(KeepEffect* effect) {
    if (!effect) return 0;

    // Looked up before the push, so that the new effect can't be found as its own rival.
    KeepEffect* rival = effect->getIsOverlay() ? nullptr : findEffectInForce(effect->getFightEffect());
    m_keepEffects.push_back(effect);
    if (!rival) {
        effect->setIsValid(true);
        return 0;
    }
    if (effect->getSkillValue() > rival->getSkillValue()) {
        effect->setIsValid(true);
        rival->setIsValid(false);
    }
    return 1;
}

// Wakes the strongest dormant effect of each kind that has nothing in force. With 10, 30 and 20
// waiting, the 30 wakes at the first of them, and the other two then find it in force and are
// skipped. On a tie the earliest in the list wins.
void BattleHero::freshKeepEffect() {
    for (KeepEffect* effect : m_keepEffects) {
        if (!isDormant(effect) || findEffectInForce(effect->getFightEffect())) continue;

        KeepEffect* strongest = effect;
        for (KeepEffect* other : m_keepEffects) {
            const bool isRival = isDormant(other) && other->getFightEffect() == effect->getFightEffect();
            if (isRival && other->getSkillValue() > strongest->getSkillValue()) strongest = other;
        }
        strongest->setIsValid(true);
    }
}

// Takes an effect back by flipping add and reduce in its values and applying them again. The flip
// stays in the values, so a second call would apply the change anew; endKeepEffects therefore
// erases the effect straight afterwards.
void BattleHero::resetKeepEffect(KeepEffect* effect) {
    if (effect->getReserveType() == kReserveKeep) return;

    // Noted before the values change, because a fighter who was already dead must not get 1 HP
    // back.
    const bool wasAlive = !isDead();
    for (EffectValue* value : effect->getEffectValues()) {
        const bool added = value->getCalcMode() == EffectValue::kCalcAdd;
        value->setCalcMode(added ? EffectValue::kCalcReduce : EffectValue::kCalcAdd);
        setEffectValue(value);
    }
    // Nothing would show such a death, and the card would stay on the field.
    if (wasAlive && isDead()) m_current[kHeroBattleHp] = 1;
}

// The latest first, so that changes are taken back in the reverse of their order.
template <class Predicate>
void BattleHero::endKeepEffects(Predicate hasEnded) {
    // Going backwards also keeps the indices still to be visited right after an erase.
    for (size_t i = m_keepEffects.size(); i-- > 0;) {
        if (!hasEnded(*m_keepEffects[i])) continue;
        resetKeepEffect(m_keepEffects[i]);
        m_keepEffects.eraseAt(i);
    }
}

void BattleHero::clearKeepEffectByRound() {
    // All effects advance before any is tested, so one ends in the very call that brings its index
    // up to its keep times.
    for (KeepEffect* effect : m_keepEffects) effect->nextRound();
    endKeepEffects([](const KeepEffect& effect) {
        return effect.getKeepType() == KeepEffect::kKeepRounds && effect.getRoundIndex() == effect.getKeepTimes();
    });
}

// Item ids won't do here: an enemy's may equal one of the player's.
void BattleHero::clearKeepEffectByHero(const BattleHero* dead) {
    // The attacker is compared by address alone; equal ids on both sides can't be confused.
    endKeepEffects([dead](const KeepEffect& effect) {
        return effect.getKeepType() == KeepEffect::kKeepWhileAttackerLives && effect.getAttacker() == dead;
    });
}

// Gives 1 if the id is already listed and 0 if it was added, so effects that share an animation
// have a single entry.
int BattleHero::addKeepAnimationId(uint32_t id) {
    if (std::ranges::count(m_keepAnimationIds, id) > 0) return 1;
    m_keepAnimationIds.push_back(id);
    return 0;
}

// Works out the needed ids from the current effects and removes the nodes of the others. It
// creates no nodes. It has to run after effects have ended, or their animations would still count
// as needed. An id of 0 means no animation, and halos are counted separately.
void BattleHero::freshKeepAnimationId() {
    std::set<uint32_t> needed;
    for (const KeepEffect* effect : m_keepEffects) {
        const uint32_t id = effect->getKeepAnimationId();
        if (id != 0 && effect->getSkillType() != kSkillHalo) needed.insert(id);
    }
    for (const uint32_t id : m_keepAnimationIds) {
        if (!needed.contains(id)) removeAniNode(id);
    }
    m_keepAnimationIds.assign(needed.begin(), needed.end());
}

void BattleHero::clearKeepAnimation() {
    for (const uint32_t id : m_keepAnimationIds) removeAniNode(id);
    m_keepAnimationIds.clear();
}

void BattleHero::countHalo(uint32_t id) {
    if (id == sm_usefulAniId) ++m_usefulHaloCount;
    if (id == sm_harmfulAniId) ++m_harmfulHaloCount;
}

// The counts matter only as zero or not: two useful and one harmful give the combined halo, and
// none at all gives 0.
uint32_t BattleHero::getShownHaloId() const {
    if (m_usefulHaloCount > 0) return m_harmfulHaloCount > 0 ? sm_multiAniId : sm_usefulAniId;
    return m_harmfulHaloCount > 0 ? sm_harmfulAniId : 0;
}

// Returns an id only when the picture changes. A first useful halo gives the useful id, a second
// gives 0, and a harmful one after that gives the combined id.
uint32_t BattleHero::addHaloAnimationId(uint32_t id) {
    const uint32_t before = getShownHaloId();
    countHalo(id);
    const uint32_t after = getShownHaloId();
    return after == before ? 0 : after;
}

// Recounts the halos from the effects that are left. A result of 0 means that the caller has
// nothing new to show: either the halo is unchanged, or none is left and its node has been cleared
// here.
uint32_t BattleHero::freshHaloAnimationId() {
    // Must be read before the counts are cleared, or every halo still present would look new.
    const uint32_t before = getShownHaloId();
    clearHaloAnimationId();
    for (const KeepEffect* effect : m_keepEffects) {
        if (effect->getSkillType() == kSkillHalo) countHalo(effect->getKeepAnimationId());
    }

    const uint32_t after = getShownHaloId();
    if (after == before) return 0;
    if (after == 0) clearHaloNode();
    return after;
}

// Resets only the counts; the node on screen is left alone.
void BattleHero::clearHaloAnimationId() {
    m_usefulHaloCount = 0;
    m_harmfulHaloCount = 0;
}
