/*
 * Draws the heading of the assist choice with a skip button at its right end, and passes that
 * button's tap on to a handler.
 */
#include "ui/story/assist/AssistButtonBar.h"

#include "stage/scene/Sprite.h"
#include "stage/widget/Button.h"
#include "ui/common/layout/Builders.h"

using namespace stage;
using kit::Place;

bool AssistButtonBar::init() {
    if (!RZDrawLayer::init()) return false;
    Node* bar = kit::addPicture(getContentNode(), "UIGeneral/tongyongbiaotilan.png",
                                {kit::kDesignWidth / 2, 956, kAnchorMiddleBottom});
    kit::addPicture(bar, "UITitleLabel/xuanzezhuzhanhaoyouwenzi.png", Place().moved(0, 4));
    m_skipButton = kit::addButton(bar, "UICommonFile/anniutiaoguo_N.png", "UICommonFile/anniutiaoguo_S.png",
                                  Place::inside(kAnchorMiddleRight).moved(-20, 4));
    return true;
}

// The button exists only once init has succeeded, so set the handler on a bar that create() has
// returned.
void AssistButtonBar::setSkipEvent(std::function<void()> handler) {
    m_skipButton->onTap(std::move(handler));
}
