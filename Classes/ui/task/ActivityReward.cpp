/*
 * Opens a popup that lists a chest's drops, either as a preview or as what was just received. The
 * preview flag changes the title, the caption and the button's picture, while the drops come from
 * the same mission config in both cases. The button just closes the popup; no claim is sent from
 * here.
 */
#include "ui/task/ActivityReward.h"

#include <cmath>

#include "config/ResPool.h"
#include "control/game/Shortcuts.h"
#include "ui/common/layout/Builders.h"
#include "ui/task/TaskParts.h"

using namespace stage;
using kit::Place;
using shortcuts::game;

bool ActivityReward::init(uint32_t missionId, bool preview) {
    const MissionRes* chest = ResPool::getMissionResPool()->getRes(missionId);
    // An id without a mission config fails init before anything is built.
    if (!chest || !RZDrawLayer::init()) return false;
    kit::addTouchBlocker(getContentNode());
    Node* box = kit::addPicture(getContentNode(), "UIProps/libaoyulankuang.png", kit::kDesignCenter);

    const Node* title = kit::addPicture(
        box, preview ? "UITaskRes/lanmuwenzi_baoxiangyulan.png" : "UITaskRes/lanmuwenzi_wenxintishi.png",
        Place::inside(kAnchorMiddleTop).moved(0, -44));
    kit::addLabel(box, preview ? format("%u活跃度奖励以下物品", chest->getProgress()) : "恭喜您获得以下物品", 24,
                  {title->getPositionX(), title->getBoundingBox().getMidY() - 39, kAnchorMiddleTop}, {255, 201, 46});
    addRewards(box, *chest);
    kit::addGeneralButton(box, 1,
                          preview ? "UIButtonLabel/anniuwenzi_guanbi.png" : "UIButtonLabel/anniuwenzi_queding.png",
                          Place::share(0.5, 1 / 9.0, kAnchorMiddleBottom), [this] { comfirmEvent(); });
    return true;
}

void ActivityReward::addRewards(Node* box, const MissionRes& chest) {
    // Truncation keeps the icons on a whole coordinate: a box 501 high gives 295, not 295.5.
    const float bottom = std::trunc(box->getContentSize().height / 2 + 45);
    float left = 86;
    for (const uint32_t dropId : chest.getDropItemId()) {
        const Node* icon = task::addRewardIcon(box, dropId, {left, bottom, kAnchorBottomLeft});
        const std::string text =
            format("%s*%u", game().getDropItemName(dropId).c_str(), game().getDropItem(dropId).getContentSum());
        kit::addLabel(box, text, 20, Place::below(icon, 5), task::kTextColor);
        // The step follows the width of the icon just placed: with icons 80 wide the left edges
        // are 86, 216 and 346.
        left += icon->getContentSize().width + 50;
    }
}

void ActivityReward::comfirmEvent() {
    game().closeCoveredPopup(this);
}
