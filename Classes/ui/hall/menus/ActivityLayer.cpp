/*
 * Stacks two picture buttons under a title strip, each placed from the one above, and sends the
 * second to the friends screen.
 */
#include "ui/hall/menus/ActivityLayer.h"

#include "control/GameControl.h"
#include "control/game/Shortcuts.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/widget/TabBar.h"
#include "ui/hall/FunctionGate.h"

using namespace stage;
using kit::Place;
using shortcuts::game;

namespace {

constexpr float kGap = 6;
constexpr uint32_t kFriendRequestsTab = 2;

// Opens the friends screen on its requests tab, and only if the gate reports friends as unlocked.
void inviteFriendTouchEvent() {
    if (checkUnlocked(UnlockFunctionRes::kFunctionFriends)) game().switchToFriendsLayer(kFriendRequestsTab);
}

}  // namespace

bool ActivityLayer::init() {
    if (!RZDrawLayer::init()) return false;
    TabBar* title = TabBar::create({}, {.strip = "UIActivityRes/huodonglan.png"});
    title->addBackButton([] { game().removeLastGroup(); });
    // Added before the buttons, because the first takes its place from the title and the second
    // from the first.
    addContentNode(title);
    // The first activity is only announced.
    Node* allFight = kit::addButton(getContentNode(), "UIActivityRes/huodong1.png", "UIActivityRes/huodong1.png",
                                    Place::below(title, kGap));
    kit::addButton(getContentNode(), "UIActivityRes/huodong3.png", "UIActivityRes/huodong3.png",
                   Place::below(allFight, kGap), inviteFriendTouchEvent);
    return true;
}
