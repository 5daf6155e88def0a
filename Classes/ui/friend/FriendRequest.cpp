/*
 * Builds a panel that shows one helper with his name, hero and level, and asks a yes-or-no
 * question about him. Both answers go to GameControl::switchSectionLayer with the story's id; a
 * yes passes the helper's user id along, a no leaves it out.
 */
#include "ui/friend/FriendRequest.h"

#include "control/GameControl.h"
#include "framework/image/CutImage.h"
#include "model/friend/Friend.h"
#include "stage/base/Log.h"
#include "ui/common/hero/HeroSimpleCar.h"
#include "ui/common/layout/Builders.h"

using namespace stage;
using kit::Place;

namespace {

constexpr float kFontSize = 30;

void addAlly(Node* panel, const Friend& ally) {
    kit::addLabel(panel, format("LV：%u", ally.getLv()), kFontSize, Place::share(0.5, 0.4));
    // From his own hero, which leaves the pools once a later start has chosen another assist.
    if (const Hero* hero = ally.getHero()) {
        kit::add(panel, HeroSimpleCar::create(*hero, true, true, true), Place::share(0.5, 0.6));
    }
    kit::addLabel(panel, ally.getName(), kFontSize, Place::share(0.5, 0.8));
}

}  // namespace

bool FriendRequest::init(const Friend& ally, uint32_t storyId) {
    if (!RZDrawLayer::init()) return false;
    kit::addTouchBlocker(getContentNode());
    Node* panel = kit::addCutImage(getContentNode(), CutImage::kCommonPanel, kit::kDesignCenter);
    kit::addPicture(panel, "UITitleLabel/wenzi_haoyoushenqing.png", Place::inside(kAnchorMiddleTop).moved(0, -48));
    // This button ends 30 left of the panel's middle and the next begins 30 right of it, so 60
    // stay free between them whatever their widths. Both handlers hold plain ids by value, since
    // the ally is a reference that need not outlive init.
    kit::addGeneralButton(panel, 1, "UIButtonLabel/anniuwenzi_tianjia.png",
                          Place::share(0.5, 0.1, kAnchorBottomRight).moved(-30, 0),
                          [storyId, userId = ally.getFriendId()] { addBTNTouchEvent(storyId, userId); });
    kit::addGeneralButton(panel, 1, "UIButtonLabel/anniuwenzi_quxiao.png",
                          Place::share(0.5, 0.1, kAnchorBottomLeft).moved(30, 0),
                          [storyId] { cancleBTNTouchEvent(storyId); });
    kit::addLabel(panel, "相逢既是缘,是否加ta为好友?", kFontSize, Place::share(0.5, 0.27));
    addAlly(panel, ally);
    setTag(kTagFriendRequest);
    return true;
}

void FriendRequest::addBTNTouchEvent(uint32_t storyId, uint32_t userId) {
    GameControl::getControl()->switchSectionLayer(storyId, false, userId);
}

void FriendRequest::cancleBTNTouchEvent(uint32_t storyId) {
    GameControl::getControl()->switchSectionLayer(storyId);
}
