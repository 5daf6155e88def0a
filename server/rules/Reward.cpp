/*
 * Turns a drop id into heroes, equipment, fragments or props on the player, and enters the same
 * gains in the public lists that a reply is built from. The id is looked up in five tables in a
 * fixed order, and the first that knows it decides the kind of gain. Lists of drops and weighted
 * draws end in the same lookup. The optional dice decide whether equipment is rerolled and whether
 * a draw is possible.
 */
#include "server/rules/Reward.h"

#include "config/drop/DropConsumeRes.h"
#include "config/drop/DropEquFragRes.h"
#include "config/drop/DropEquRes.h"
#include "config/drop/DropFragRes.h"
#include "config/drop/DropHeroRes.h"
#include "server/rules/Configuration.h"
#include "server/rules/Inventory.h"
#include "server/rules/Random.h"

namespace server {

Result Reward::grant(uint32_t dropId, uint32_t times) {
    if (const auto* drop = ResPool::getDropHeroResPool()->getRes(dropId)) {
        return grantHeroes({drop->getHeroResId(), drop->getQuality(), std::max(drop->getLevel(), 1u)}, times);
    }
    if (const auto* drop = ResPool::getDropEquResPool()->getRes(dropId)) {
        return grantEquipment(plainEquipment(drop->getEquResId(), drop->getLevel()), times);
    }
    if (const auto* drop = ResPool::getDropFragResPool()->getRes(dropId)) {
        grantHeroFragments({drop->getHeroResId(), drop->getQuality()}, times);
        return kOk;
    }
    if (const auto* drop = ResPool::getDropEquFragResPool()->getRes(dropId)) {
        for (Fragments* list : {&m_player.equipmentFragments, &equipmentFragments}) {
            credit((*list)[{drop->getEquId(), drop->getQuality()}], uint64_t{drop->getCount()} * times);
        }
        return kOk;
    }
    if (const auto* drop = ResPool::getDropConsumeResPool()->getRes(dropId)) {
        grantProps(drop->getConsumeId(), drop->getConsumeAmount(), times);
        return kOk;
    }
    return kFailed;
}

Result Reward::grantAll(const std::vector<uint32_t>& dropIds) {
    for (uint32_t dropId : dropIds) {
        // The first refusal ends the list, and nothing here takes back what the earlier drops
        // gave.
        if (Result refusal = grant(dropId)) return refusal;
    }
    return kOk;
}

Result Reward::draw(const Lottery& lottery) {
    if (lottery.drops.empty() || !m_random) return kFailed;
    return grant(lottery.drops[m_random->pick(lottery.weights)]);
}

Result Reward::grantHeroes(const OwnedHero& hero, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) {
        auto id = addHero(m_player, hero);
        if (!id) return kHeroBagFull;
        heroes.push_back(*id);
    }
    return kOk;
}

Result Reward::grantEquipment(OwnedEquipment piece, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) {
        // Each copy is rolled before it is stored, so two pieces from one drop can differ.
        if (m_random) reroll(piece, *m_random);
        auto id = addEquipment(m_player, piece);
        if (!id) return kItemBagFull;
        equipment.push_back(*id);
    }
    return kOk;
}

void Reward::grantHeroFragments(FragmentKey key, uint32_t count) {
    credit(key.first == universalKind() ? m_player.universalFragments : m_player.heroFragments[key], count);
    credit(heroFragments[key], count);
}

void Reward::grantProps(uint32_t id, uint32_t amount, uint32_t times) {
    // Without dice an id outside kResConsume counts once per time: an amount of 5 granted twice
    // gives 2, not 10.
    if (!m_random && tableOf(id) != kResConsume) amount = 1;
    // Widened before the multiplication, so that amount times times cannot wrap at 32 bits.
    // Strength is kept in units of kStaminaPerPoint.
    uint64_t total = uint64_t{amount} * times * (id == propsId(kPropsStrength) ? kStaminaPerPoint : 1);
    credit(m_player.props[id], total);
    credit(props[id], total);
}

}  // namespace server
