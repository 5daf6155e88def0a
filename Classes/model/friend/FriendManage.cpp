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
    if (sm_friendManage) removeFriendData(sm_friendManage->getBattleFriend());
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
            if (equId != 0 && !isPlayersEqu(equId)) equs->deletEqu(equId);
        }
    }
    if (HeroPool* heroes = HeroPool::getHeroPool()) heroes->deleteHero(hero->getItemId());
}

void FriendManage::setBattleFriend(Friend* entry) {
    const stage::RefPtr<Friend> before = std::exchange(m_battleFriend, entry);
    m_isStrangerChosen = entry && !isFriend(entry);
    if (before && before != entry && !isOffered(before)) removeFriendData(before);
}

void FriendManage::battleEnd() {
    if (!m_battleFriend) return;
    removeFriendData(m_battleFriend);
    withdraw(m_battleFriend);
    if (m_lent == m_battleFriend) m_lent.reset();
    m_battleFriend.reset();
    m_isStrangerChosen = false;
}

void FriendManage::withdrawFriend(uint32_t friendId) {
    removeFriendById(friendId);
    removeFriendId(friendId);
}

void FriendManage::lendBattleFriend() {
    const stage::RefPtr<Friend> replaced = std::exchange(m_lent, m_battleFriend);
    // A friend lends to every start while he is one; only a stranger is spent by a start that another replaces.
    if (replaced && replaced != m_battleFriend && !isOfferedFriend(replaced)) spend(replaced);
}

void FriendManage::endLending() {
    if (const stage::RefPtr<Friend> fought = std::exchange(m_lent, nullptr)) spend(fought);
}

void FriendManage::spend(const Friend* entry) {
    const bool wasOffered = isOffered(entry);
    withdraw(entry);
    if (wasOffered && entry != m_battleFriend) removeFriendData(entry);
}

void FriendManage::withdraw(const Friend* entry) {
    if (isOfferedFriend(entry)) {
        withdrawFriend(entry->getFriendId());
    } else if (isOfferedStranger(entry)) {
        removeStranger(entry);
    }
}

bool FriendManage::isOfferedFriend(const Friend* entry) const {
    return getFriendById(entry->getFriendId()) == entry;
}

bool FriendManage::isOfferedStranger(const Friend* entry) const {
    return getStrangerById(entry->getFriendId()) == entry;
}

bool FriendManage::isOffered(const Friend* entry) const {
    return isOfferedFriend(entry) || isOfferedStranger(entry);
}
