/*
 * Offers the candidates as a list below a title bar. A chosen player and a skip both end in
 * goOnWith, which records the assist and moves on to the formation.
 */
#include "ui/story/assist/AssistFriends.h"

#include "control/GameControl.h"
#include "model/friend/FriendManage.h"
#include "ui/common/layout/Place.h"
#include "ui/story/Campaign.h"
#include "ui/story/assist/AssistButtonBar.h"
#include "ui/story/assist/AssistList.h"

namespace {

// All online friends, then a handful of strangers.
stage::RefVector<Friend> listCandidates() {
    const FriendManage& online = *FriendManage::getManage();
    stage::RefVector<Friend> candidates;
    for (int i = 0; i < online.getFriendCount(); ++i) candidates.push_back(online.getFriend(i));
    // With a default of 5, 3 strangers online give 3 rows and 8 give 5, so getStranger is never
    // asked past the end.
    const uint32_t strangers = std::min<uint32_t>(online.getStrangerCount(), OnlineStranger::getDefStrangerCount());
    for (uint32_t i = 0; i < strangers; ++i) candidates.push_back(online.getStranger(i));
    return candidates;
}

// Null stands for going alone. The assist is recorded before the switch, because the formation
// screen reads it while it is being built.
void goOnWith(Friend* assist) {
    campaign::setAssist(assist);
    GameControl::getControl()->switchFormationLayer();
}

}  // namespace

bool AssistFriends::init() {
    if (!RZDrawLayer::init()) return false;
    AssistButtonBar* bar = AssistButtonBar::create();
    bar->setSkipEvent([] { goOnWith(nullptr); });
    GameControl::getControl()->addLayer(bar, false, false);
    kit::add(getContentNode(), AssistList::create(listCandidates(), goOnWith), {0, 137});
    return true;
}
