/*
 * Takes a snapshot of the player's heroes, equipment, fragments and props from the shared model,
 * and later works out gains by comparing it with a second one. The first snapshot has to be taken
 * before the request goes out, or the reward would already be in it. Heroes and equipment are
 * compared by item id, fragments and props by count, and the differences go through the rewards
 * helpers into the map for the popup. The checks on command codes tell whether such a difference
 * can be put down to one request alone.
 */
#include "control/protocol/Holdings.h"

#include <algorithm>

#include "config/ResPool.h"
#include "config/drop/ConsumeRes.h"
#include "config/drop/GifBagRes.h"
#include "config/drop/PresentRes.h"
#include "control/protocol/CommandCode.h"
#include "control/protocol/Rewards.h"
#include "model/Model.h"
#include "model/player/GMPlayer.h"
#include "model/pool/EquPool.h"
#include "model/pool/FragmentPool.h"
#include "model/pool/HeroPool.h"
#include "model/pool/PropsPool.h"

namespace {

// These fill up by themselves, with time or at the day's turn, and would pass for gains.
bool refillsItself(PropsType type) {
    return type == kPropsStrength || type == kPropsSendStrength || type == kPropsStrengthMail;
}

// Only ids that have a counter in the props pool get an entry; gainedOver takes a missing entry as
// 0. An id met in more than one of the three config pools is written again with the same count,
// not added up.
std::map<uint32_t, uint32_t> countProps() {
    const PropsPool& pool = *PropsPool::getPropsPool();
    std::map<uint32_t, uint32_t> counts;
    const auto count = [&](uint32_t resId) {
        if (const Props* counter = pool.getPropsInfo(resId)) counts[resId] = static_cast<uint32_t>(counter->getCount());
    };
    for (const ConsumeRes* res : ResPool::getConsumeResPool()->getAll()) {
        if (!refillsItself(res->getConsumeType())) count(res->getResId());
    }
    for (const uint32_t resId : ResPool::getGifBagResPool()->getKey()) count(resId);
    for (const uint32_t resId : ResPool::getPresentResPool()->getKey()) count(resId);
    return counts;
}

// The growth of one count, never below 0: 3 before and 5 now give 2, no entry before and 4 now
// give 4. For 5 before and 3 now the comparison is needed, since the unsigned difference would
// wrap to a huge number.
template <typename Key>
uint32_t gainedOver(const std::map<Key, uint32_t>& before, const Key& key, uint32_t now) {
    const auto was = before.find(key);
    const uint32_t old = was == before.end() ? 0 : was->second;
    return now > old ? now - old : 0;
}

}  // namespace

Holdings Holdings::now() {
    const GMPlayer& player = *Model::getModel()->getPlayer();
    Holdings held;
    held.m_heroes = {player.getAllHeroList().begin(), player.getAllHeroList().end()};
    held.m_equipment = {player.getEquList().begin(), player.getEquList().end()};
    FragmentPool& fragments = *FragmentPool::getFragPool();
    const Fragment& universal = *fragments.getUniversalFrag();
    for (int i = 0; i < fragments.getFragmentCount(); ++i) {
        const Fragment& stack = *fragments.getFragment(static_cast<uint32_t>(i));
        // The fragment screen lists the universal ones among the others while it is open.
        if (stack.getResId() != universal.getResId()) {
            held.m_fragments[{stack.getResId(), stack.getQuality()}] = stack.getCount();
        }
    }
    // Taken from its own stack, outside the loop, so the universal fragments are in the snapshot
    // whether or not the screen has them listed.
    held.m_fragments[{universal.getResId(), universal.getQuality()}] = universal.getCount();
    held.m_props = countProps();
    return held;
}

GainedItemMap Holdings::gainedSince() const {
    const Holdings held = now();
    GainedItemMap shown;
    // Ids tell a new hero even when the number of heroes is unchanged, as when one left and
    // another came. A hero whose id the pool does not know is passed over, since its kind and
    // quality cannot be shown.
    for (const uint32_t itemId : held.m_heroes) {
        const Hero* hero = HeroPool::getHeroPool()->getHeroInfo(itemId);
        if (hero && !m_heroes.contains(itemId)) rewards::showHero(shown, hero->getResId(), hero->getQuality());
    }
    for (const uint32_t itemId : held.m_equipment) {
        const Equipment* piece = EquPool::getEquPool()->getEquInfo(itemId);
        if (piece && !m_equipment.contains(itemId)) rewards::showEquipment(shown, piece->getResId());
    }
    for (const auto& [kind, count] : held.m_fragments) {
        if (const uint32_t gained = gainedOver(m_fragments, kind, count)) {
            rewards::showFragments(shown, kind.first, kind.second, gained);
        }
    }
    for (const auto& [resId, count] : held.m_props) {
        if (const uint32_t gained = gainedOver(m_props, resId, count)) rewards::showProps(shown, resId, gained);
    }
    return shown;
}

// What may be under way beside a request that waits for what it brings, and only arranges or looks, adds nothing. Any
// other request is taken to bring something.
bool Holdings::mayAdd(uint32_t code) {
    switch (code) {
        case kCmdLineup:
        case kCmdReadSystemMail:
        case kCmdGuideStep:
        case kCmdGetOnlineStranger:
        case kCmdGetStrangerList: return false;
        default: return true;
    }
}

// `own` is told apart by address, so it must be a reference to the element inside
// notice.unanswered; a copy would count as another request. With kCmdLineup beside it the answer
// is false, with a second kCmdOpenProps beside it true.
bool Holdings::othersMayHaveAdded(const ResyncNotice& notice, const SentRequest& own) {
    return std::ranges::any_of(notice.unanswered,
                               [&](const SentRequest& sent) { return &sent != &own && mayAdd(sent.code); });
}
