#include "model/friend/FriendManage.h"

#include <utility>

#include "config/ResPool.h"
#include "config/story/StoryResCfg.h"
#include "model/Model.h"
#include "model/friend/Friend.h"
#include "model/friend/FriendListManage.h"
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
    m_gathered = value && !m_isOvertaken;
}

void FriendManage::invalidate() {
    m_isOvertaken = true;
    m_gathered = false;
}

void FriendManage::friendshipChanged(uint32_t userId) {
    invalidate();
    if (m_battleFriend && m_battleFriend->getFriendId() == userId) m_isChosenChanged = true;
}

void FriendManage::setBattleFriend(Friend* entry) {
    const stage::RefPtr<Friend> before = std::exchange(m_battleFriend, entry);
    m_isStrangerChosen = entry && !isFriend(entry);
    m_isChosenChanged = false;
    m_lentPoints = 0;
    if (before && before != entry && !isListed(before)) removeFriendData(before);
}

void FriendManage::lendBattleFriend(const std::vector<FriendshipPush>& earlierPushes) {
    // Whatever the answer, the server's offers may have changed.
    invalidate();
    const StoryResCfg* rules = ResPool::getStoryResCfg();
    m_lentPoints = 0;
    if (!m_battleFriend || !rules) return;
    const uint32_t userId = m_battleFriend->getFriendId();
    bool isFriend = FriendListManage::getManage()->getFriendById(FriendInfo::kFriendTypeFriend, userId) != nullptr;
    bool isChanged = m_isChosenChanged;
    for (const FriendshipPush& push : earlierPushes) {
        if (push.userId != userId) continue;
        isFriend = push.isMade;
        isChanged = true;
    }
    if (isFriend) {
        m_lentPoints = rules->getFriendPoint();
    } else if (m_isStrangerChosen && !isChanged) {
        m_lentPoints = rules->getStrangerPoint();
    }
}

void FriendManage::battleEnd() {
    setBattleFriend(nullptr);
}

bool FriendManage::isListed(const Friend* entry) const {
    return getFriendById(entry->getFriendId()) == entry || getStrangerById(entry->getFriendId()) == entry;
}

// The chosen one stays in the pools while he is chosen, for the result that shows him.
void FriendManage::clearLists() {
    while (getFriendCount() > 0) {
        if (getFriend(0) != m_battleFriend) removeFriendData(getFriend(0));
        removeFriend(0u);
    }
    while (getStrangerCount() > 0) {
        if (getStranger(0) != m_battleFriend) removeFriendData(getStranger(0));
        removeStranger(0u);
    }
}
