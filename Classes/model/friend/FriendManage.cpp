/*
 * Manages the friends and strangers who offer a hero, and the one chosen for the next battle.
 * Offered entries replace older ones of the same player, and an entry that is dropped takes its
 * hero and equipment out of the shared pools. The chosen entry is exempt until setBattleFriend
 * replaces it, which battleEnd does with null.
 */
#include "model/friend/FriendManage.h"

#include <utility>

#include "model/Model.h"
#include "model/friend/Friend.h"
#include "model/item/Hero.h"
#include "model/player/GMPlayer.h"
#include "model/pool/EquPool.h"
#include "model/pool/HeroPool.h"

namespace {

// The server may have given the player a piece with the same id since the candidate arrived.
bool isPlayersEqu(uint32_t equId) {
    const Model* model = Model::getModel();
    return model && model->getPlayer()->ownsEqu(equId);
}

}  // namespace

std::unique_ptr<FriendManage> FriendManage::sm_friendManage;

void FriendManage::init() {
    if (!sm_friendManage) sm_friendManage = std::make_unique<FriendManage>();
}

void FriendManage::destroy() {
    if (sm_friendManage) {
        // Clearing the lists spares the chosen entry, so its data is removed separately
        // afterwards.
        sm_friendManage->clearLists();
        removeFriendData(sm_friendManage->getBattleFriend());
    }
    sm_friendManage.reset();
}

FriendManage* FriendManage::getManage() {
    return sm_friendManage.get();
}

void FriendManage::removeFriendData(const Friend* entry) {
    const Hero* hero = entry ? entry->getHero() : nullptr;
    if (!hero) return;
    // When the game scene ends, the pools go first.
    if (EquPool* equs = EquPool::getEquPool()) {
        for (const uint32_t equId : hero->getEquIds()) {
            // A piece whose id the player owns stays, since deleting it would take the player's
            // own equipment out of the pool.
            if (equId != 0 && !isPlayersEqu(equId)) equs->deletEqu(equId);
        }
    }
    if (HeroPool* heroes = HeroPool::getHeroPool()) heroes->deleteHero(hero->getItemId());
}

void FriendManage::beginGathering() {
    clearLists();
    m_gathered = false;
    m_isOvertaken = false;
}

void FriendManage::setInitData(bool value) {
    // Once leaveUngathered has been called, a late true no longer counts; only beginGathering
    // lifts that.
    m_gathered = value && !m_isOvertaken;
}

void FriendManage::leaveUngathered() {
    m_isOvertaken = true;
    m_gathered = false;
}

void FriendManage::offerFriend(Friend* entry) {
    if (!entry) return;
    // Comes before the add, so a stranger who has become a friend moves over instead of standing
    // in both lists.
    unlist(entry->getFriendId());
    addFriend(entry);
}

void FriendManage::offerStranger(Friend* entry) {
    if (!entry) return;
    unlist(entry->getFriendId());
    addStranger(entry);
}

void FriendManage::setBattleFriend(Friend* entry) {
    // The counted reference keeps the previous entry alive for the checks below, even if no list
    // holds it any more.
    const stage::RefPtr<Friend> before = std::exchange(m_battleFriend, entry);
    m_isStrangerChosen = entry && !isFriend(entry);
    // An entry still listed can be chosen again, so its hero stays in the pools; choosing the same
    // entry twice removes nothing either.
    if (before && before != entry && !isListed(before)) removeFriendData(before);
}

void FriendManage::battleEnd() {
    setBattleFriend(nullptr);
}

bool FriendManage::isListed(const Friend* entry) const {
    // Compares the entries themselves, because a newer one may stand in the list under the same
    // player's id.
    return getFriendById(entry->getFriendId()) == entry || getStrangerById(entry->getFriendId()) == entry;
}

// The chosen one stays in the pools while he is chosen, for the result that shows him.
void FriendManage::releaseUnlessChosen(const Friend* entry) const {
    if (entry != m_battleFriend) removeFriendData(entry);
}

// The lists hold one row a player at most.
void FriendManage::unlist(uint32_t userId) {
    if (Friend* entry = getFriendById(userId)) {
        // Released before it leaves the list, which may hold its last reference.
        releaseUnlessChosen(entry);
        removeFriend(entry);
    }
    if (Friend* entry = getStrangerById(userId)) {
        releaseUnlessChosen(entry);
        removeStranger(entry);
    }
}

void FriendManage::clearLists() {
    while (getFriendCount() > 0) {
        releaseUnlessChosen(getFriend(0));
        // The suffix selects removal by index; a plain 0 could also be read as a null entry.
        removeFriend(0u);
    }
    while (getStrangerCount() > 0) {
        releaseUnlessChosen(getStranger(0));
        removeStranger(0u);
    }
}
