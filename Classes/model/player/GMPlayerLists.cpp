/*
 * Keeps the player's hero, equipment and props lists in rank order. The lists hold bare ids; the
 * records behind them are looked up in the pools and the configuration whenever two ids are
 * compared. A comparison answers whether its second id ranks ahead of its first, and insertSorted
 * relies on that direction. Rank is worked out on insertion, so a later change of level, line-up
 * or wearer shows only after the matching reorder method has run. Who wears a piece is kept beside
 * the list, in m_equWearers.
 */
#include "model/player/GMPlayer.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "config/ResPool.h"
#include "config/drop/ConsumeRes.h"
#include "config/drop/GifBagRes.h"
#include "config/drop/PresentRes.h"
#include "config/pool/ResIdCfgPool.h"
#include "model/Lists.h"
#include "model/item/Equipment.h"
#include "model/item/Hero.h"
#include "model/pool/EquPool.h"
#include "model/pool/HeroPool.h"
#include "model/pool/PropsPool.h"

namespace {

// Puts the id before the first entry it outranks, or at the end if there is none. With levels 30
// and 10 listed, a 20 lands before the 10, and another 30 lands behind the first. An id already
// listed is inserted again.
template <class Compare>
int insertSorted(IdList& ids, uint32_t id, Compare ranksAhead) {
    ids.insert(std::find_if(ids.begin(), ids.end(), [&](uint32_t entry) { return ranksAhead(entry, id); }), id);
    return 0;
}

// By insertion, since the comparisons are no strict order once a record is missing.
template <class Insert>
void reinsertAll(IdList& ids, Insert insert) {
    // The exchange empties the list first, so insert can rebuild that same list while the loop
    // reads the old ids from a temporary. Ties keep their old order.
    for (const uint32_t id : std::exchange(ids, {})) insert(id);
}

// 0 when an entry was removed, 1 when the id was not listed.
int removeId(IdList& ids, uint32_t id) {
    return lists::eraseFirst(ids, id) ? 0 : 1;
}

template <class Res>
std::optional<int> seqNumOf(const Res* res) {
    // An empty result keeps a missing record apart from a sequence number of 0.
    return res ? std::optional(static_cast<int>(res->getSeqNum())) : std::nullopt;
}

std::optional<int> propsSeqNum(uint32_t resId) {
    switch (ResPool::getResIdCfgPool()->getResType(resId)) {
        case kResPresent: return seqNumOf(ResPool::getPresentResPool()->getRes(resId));
        case kResGifBag: return seqNumOf(ResPool::getGifBagResPool()->getRes(resId));
        case kResConsume: return seqNumOf(ResPool::getConsumeResPool()->getRes(resId));
        default: return std::nullopt;
    }
}

}  // namespace

GMPlayer::HeroLineType GMPlayer::getHeroLineType(uint32_t heroId) const {
    if (heroId == 0) return kLineNoHero;
    // The captain is tested first because setMasterHeroList puts the captain into m_masterHero
    // too. An id on none of these lists counts as reserve, whether or not the player owns it.
    if (heroId == m_captain) return kLineCaptain;
    if (lists::contains(m_masterHero, heroId)) return kLineMaster;
    if (lists::contains(m_slaveHero, heroId)) return kLineSlave;
    return kLineReserve;
}

int GMPlayer::deleteHero(uint32_t heroId) {
    // A hero outside m_allHero ends the call with 1 and leaves the line-up untouched.
    if (deleteHeroInAllHero(heroId) != 0) return 1;
    if (deleteHeroInMasterHero(heroId) != 0) deleteHeroInSlaveHero(heroId);
    return 0;
}

// Ranks the captain first, then masters, slaves and the rest. If a group holds just one of the
// two, that one is ahead; otherwise heroLvCompare decides.
bool GMPlayer::allHeroCompare(uint32_t a, uint32_t b) const {
    if (a == m_captain) return false;
    if (b == m_captain) return true;
    for (const IdList* group : {&m_masterHero, &m_slaveHero}) {
        const bool holdsB = lists::contains(*group, b);
        if (lists::contains(*group, a) != holdsB) return holdsB;
    }
    return heroLvCompare(a, b);
}

bool GMPlayer::heroLvCompare(uint32_t a, uint32_t b) const {
    if (a == m_captain) return false;
    if (b == m_captain) return true;
    const Hero* first = HeroPool::getHeroPool()->getHeroInfo(a);
    const Hero* second = HeroPool::getHeroPool()->getHeroInfo(b);
    // An id without a record ranks ahead of one that has a record, and two without records tie.
    if (!first || !second) return first != nullptr;
    const auto rank = [](const Hero* hero) {
        // Quality outweighs both levels: quality 3 at level 1 ranks ahead of quality 2 at level
        // 50.
        return std::tuple(static_cast<int>(hero->getQuality()), hero->getExceedLv(), hero->getLv());
    };
    return rank(first) < rank(second);
}

uint32_t GMPlayer::getAllHeroId(int index) const {
    return lists::idAt(m_allHero, index);
}

int GMPlayer::addHeroInAllHero(uint32_t heroId) {
    return insertSorted(m_allHero, heroId, [this](uint32_t a, uint32_t b) { return allHeroCompare(a, b); });
}

int GMPlayer::deleteHeroInAllHero(uint32_t heroId) {
    if (!lists::eraseFirst(m_allHero, heroId)) return 1;
    // A hero who leaves the list gives up all worn equipment.
    return resetHeroEqu(heroId);
}

void GMPlayer::allHeroReOrder() {
    reinsertAll(m_allHero, [this](uint32_t id) { addHeroInAllHero(id); });
}

void GMPlayer::allHeroPrint() const {
    for (const uint32_t heroId : m_allHero) {
        if (const Hero* hero = HeroPool::getHeroPool()->getHeroInfo(heroId)) hero->printHeroInfo();
    }
}

uint32_t GMPlayer::getMasterHeroId(int index) const {
    return lists::idAt(m_masterHero, index);
}

int GMPlayer::addHeroInMasterHero(uint32_t heroId) {
    return insertSorted(m_masterHero, heroId, [this](uint32_t a, uint32_t b) { return heroLvCompare(a, b); });
}

int GMPlayer::deleteHeroInMasterHero(uint32_t heroId) {
    return removeId(m_masterHero, heroId);
}

// Keeps the captain in the master list. With captain 7, the list 3, 7, 5 becomes 7, 3, 5, and an
// empty list becomes just 7; the list 3, 5 stays as given and makes 3 the captain.
void GMPlayer::setMasterHeroList(const IdList& ids) {
    m_masterHero = ids;
    if (!ids.empty() && !lists::contains(ids, m_captain)) {
        m_captain = ids.front();
        return;
    }
    std::erase(m_masterHero, m_captain);
    m_masterHero.insert(m_masterHero.begin(), m_captain);
}

void GMPlayer::masterHeroReOrder() {
    reinsertAll(m_masterHero, [this](uint32_t id) { addHeroInMasterHero(id); });
}

uint32_t GMPlayer::getSlaveHeroId(int index) const {
    return lists::idAt(m_slaveHero, index);
}

int GMPlayer::addHeroInSlaveHero(uint32_t heroId) {
    return insertSorted(m_slaveHero, heroId, [this](uint32_t a, uint32_t b) { return heroLvCompare(a, b); });
}

int GMPlayer::deleteHeroInSlaveHero(uint32_t heroId) {
    return removeId(m_slaveHero, heroId);
}

void GMPlayer::slaveHeroReOrder() {
    reinsertAll(m_slaveHero, [this](uint32_t id) { addHeroInSlaveHero(id); });
}

uint32_t GMPlayer::getEquId(int index) const {
    return lists::idAt(m_equ, index);
}

bool GMPlayer::ownsHero(uint32_t heroId) const {
    return lists::contains(m_allHero, heroId);
}

bool GMPlayer::ownsEqu(uint32_t equId) const {
    return lists::contains(m_equ, equId);
}

int GMPlayer::addEqu(uint32_t equId) {
    // A new piece starts unworn, even if its id has an old wearer entry.
    m_equWearers.erase(equId);
    return insertSorted(m_equ, equId, equLvCompare);
}

int GMPlayer::deleteEqu(uint32_t equId) {
    if (!lists::eraseFirst(m_equ, equId)) return 1;
    m_equWearers.erase(equId);
    return 0;
}

// Takes the ids in the given order and forgets all wearers, so setEquHeroId and resetEquSort
// belong after this call.
void GMPlayer::setEquList(const IdList& ids) {
    m_equ = ids;
    m_equWearers.clear();
}

void GMPlayer::clearEquList() {
    setEquList({});
}

void GMPlayer::resetEquSort() {
    reinsertAll(m_equ, [this](uint32_t id) { insertSorted(m_equ, id, equLvCompare); });
    // Worn pieces move to the front, and the stable partition keeps the rank order within both
    // groups. If 5, 8, 2 are sorted and only 2 is worn, the result is 2, 5, 8.
    std::stable_partition(m_equ.begin(), m_equ.end(), [this](uint32_t id) { return getEquHeroId(id) != 0; });
}

uint32_t GMPlayer::getEquHeroId(uint32_t equId) const {
    const auto found = m_equWearers.find(equId);
    return found == m_equWearers.end() ? 0 : found->second;
}

int GMPlayer::setEquHeroId(uint32_t equId, uint32_t heroId) {
    // A heroId of 0 leaves an entry that getEquHeroId reads the same as no entry.
    m_equWearers[equId] = heroId;
    return 0;
}

int GMPlayer::resetHeroEqu(uint32_t heroId) {
    std::erase_if(m_equWearers, [heroId](const auto& entry) { return entry.second == heroId; });
    return 0;
}

bool GMPlayer::equLvCompare(uint32_t a, uint32_t b) {
    const Equipment* first = EquPool::getEquPool()->getEquInfo(a);
    const Equipment* second = EquPool::getEquPool()->getEquInfo(b);
    if (!first || !second) return first != nullptr;
    const auto rank = [](const Equipment* equ) {
        return std::pair(static_cast<int>(equ->getQuality()), static_cast<uint32_t>(equ->getLv()));
    };
    return rank(first) < rank(second);
}

uint32_t GMPlayer::getPropsResId(int index) const {
    return lists::idAt(m_props, index);
}

bool GMPlayer::findProps(uint32_t resId) const {
    return lists::contains(m_props, resId);
}

int GMPlayer::addProps(uint32_t resId) {
    // A prop is listed once, whatever its count; adding it again succeeds without a change.
    return findProps(resId) ? 0 : insertSorted(m_props, resId, propsCompare);
}

int GMPlayer::deleteProps(uint32_t resId) {
    return removeId(m_props, resId);
}

void GMPlayer::useUpProps(uint32_t typeOrResId, int count) {
    Props* props = PropsPool::getPropsPool()->getPropsInfo(typeOrResId);
    // The argument may be a consume type, but m_props lists resource ids, so the id to delete
    // comes from the counter.
    if (props && props->subCount(count) < 1) deleteProps(props->getResId());
}

bool GMPlayer::propsCompare(uint32_t a, uint32_t b) {
    const std::optional<int> first = propsSeqNum(a);
    const std::optional<int> second = propsSeqNum(b);
    // The higher sequence number ranks ahead. A prop without one outranks nothing and is added at
    // the end.
    return first && second && *first < *second;
}
