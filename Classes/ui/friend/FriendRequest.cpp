#include "ui/friend/FriendRequest.h"

#include "control/GameControl.h"
#include "framework/image/CutImage.h"
#include "model/battle/BattleStatus.h"
#include "model/friend/FriendManage.h"
#include "model/story/StatusManage.h"
#include "stage/base/Log.h"
#include "ui/common/hero/HeroSimpleCar.h"
#include "ui/common/layout/Builders.h"

using namespace stage;
using kit::Place;

namespace {

constexpr float kFontSize = 30;

uint32_t storyJustFought() {
    return StatusManage::getStatusManage()->getBattleStatus()->getStoryId();
}

void addAlly(Node* panel, const Friend& ally) {
    kit::addLabel(panel, format("LV：%u", ally.getLv()), kFontSize, Place::share(0.5, 0.4));
    if (const Hero* hero = ally.getHero()) {
        kit::add(panel, HeroSimpleCar::create(hero->getItemId(), true, true, true), Place::share(0.5, 0.6));
    }
    kit::addLabel(panel, ally.getName(), kFontSize, Place::share(0.5, 0.8));
}

}  // namespace

bool FriendRequest::init() {
    if (!RZDrawLayer::init()) return false;
    // Read now: the result screen forgets the ally right after it has opened this popup.
    const Friend* ally = FriendManage::getManage()->getBattleFriend();
    const uint32_t userId = ally ? ally->getFriendId() : 0;

    kit::addTouchBlocker(getContentNode());
    Node* panel = kit::addCutImage(getContentNode(), CutImage::kCommonPanel, kit::kDesignCenter);
    kit::addPicture(panel, "UITitleLabel/wenzi_haoyoushenqing.png", Place::inside(kAnchorMiddleTop).moved(0, -48));
    kit::addGeneralButton(panel, 1, "UIButtonLabel/anniuwenzi_tianjia.png",
                          Place::share(0.5, 0.1, kAnchorBottomRight).moved(-30, 0),
                          [userId] { addBTNTouchEvent(userId); });
    kit::addGeneralButton(panel, 1, "UIButtonLabel/anniuwenzi_quxiao.png",
                          Place::share(0.5, 0.1, kAnchorBottomLeft).moved(30, 0), cancleBTNTouchEvent);
    kit::addLabel(panel, "相逢既是缘,是否加ta为好友?", kFontSize, Place::share(0.5, 0.27));
    if (ally) addAlly(panel, *ally);
    setTag(kTagFriendRequest);
    return true;
}

void FriendRequest::addBTNTouchEvent(uint32_t userId) {
    GameControl::getControl()->switchSectionLayer(storyJustFought(), false, userId);
}

void FriendRequest::cancleBTNTouchEvent() {
    GameControl::getControl()->switchSectionLayer(storyJustFought());
}
