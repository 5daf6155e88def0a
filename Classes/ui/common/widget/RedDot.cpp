/*
 * Adds or removes a tagged child of the button; the tag is the only record of whether the dot is
 * there.
 */
#include "ui/common/widget/RedDot.h"

#include "stage/action/Composites.h"
#include "stage/action/Tweens.h"
#include "ui/common/effect/Loops.h"
#include "ui/common/layout/Builders.h"

using namespace stage;

namespace kit {

void setRedDot(Node* button, bool shown, const Place& place) {
    if (!button || shown == hasRedDot(button)) return;
    if (!shown) return button->removeChildByTag(kTagRedDot);

    Sprite* dot = addPicture(button, "UICommonFile/tishidian.png", place);
    dot->setTag(kTagRedDot);
    Action* hop = JumpBy::create(0.2f, {}, 5, 1);
    // One round takes 1.3 seconds: 0.2 for the hop, 0.2 for its reverse and 0.9 at rest.
    runLoop(dot, Sequence::create(hop, hop->reverse(), Delay::create(0.9f)));
}

bool hasRedDot(const Node* button) {
    return button && button->getChildByTag(kTagRedDot);
}

}  // namespace kit
