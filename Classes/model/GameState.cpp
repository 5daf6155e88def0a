/*
 * Brings up and takes down the singletons of a player's state from one list of types, so that both
 * passes cover the same classes. A class joins by being added to `Members`, and needs a static
 * init() and destroy().
 */
#include "model/GameState.h"

#include "model/friend/FriendAwardManage.h"
#include "model/friend/FriendInfoPool.h"
#include "model/friend/FriendListManage.h"
#include "model/friend/FriendManage.h"
#include "model/mail/StrengthMailManage.h"
#include "model/mail/SystemMailManage.h"
#include "model/mission/MissionManage.h"
#include "model/notice/NoticeManage.h"
#include "model/pool/EquFragPool.h"
#include "model/pool/EquPool.h"
#include "model/pool/FragmentPool.h"
#include "model/pool/HeroPool.h"
#include "model/pool/MallPool.h"
#include "model/pool/PropsPool.h"
#include "model/progress/GuideManage.h"
#include "model/progress/LayerStatus.h"
#include "model/progress/UnlockStatusManage.h"
#include "model/settings/SoundManage.h"
#include "model/story/StatusManage.h"
#include "model/welfare/WelfareInformation.h"

namespace {

// The comma folds run strictly from left to right: HeroPool is first in both passes. So an init()
// can use the entries before its own, but a destroy() cannot, as those are already gone.
template <class... Singleton>
struct Singletons {
    static void init() { (Singleton::init(), ...); }
    static void destroy() { (Singleton::destroy(), ...); }
};

// The order is the same for both.
using Members =
    Singletons<HeroPool, EquPool, FragmentPool, EquFragPool, PropsPool, MallPool, LayerStatus, StatusManage,
               FriendManage, MissionManage, StrengthMailManage, SystemMailManage, FriendListManage, FriendInfoPool,
               GuideManage, WelfareInformation, FriendAwardManage, UnlockStatusManage, SoundManage, NoticeManage>;

}  // namespace

void GameState::init() {
    Members::init();
}

void GameState::destroy() {
    Members::destroy();
}
