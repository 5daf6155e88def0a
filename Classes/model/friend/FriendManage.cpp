#include "model/friend/FriendManage.h"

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

void FriendManage::battleEnd() {
    if (!m_battleFriend) return;
    removeFriendData(m_battleFriend);
    if (isFriend(m_battleFriend)) {
        removeFriendId(m_battleFriend->getFriendId());
        removeFriend(m_battleFriend.get());
    } else {
        removeStranger(m_battleFriend.get());
    }
    m_battleFriend.reset();
}

void FriendManage::withdrawFriend(uint32_t friendId) {
    removeFriendById(friendId);
    removeFriendId(friendId);
}
