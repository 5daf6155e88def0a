/*
 * Shows the credits panel with a single close button, which leaves the closing to GameControl.
 */
#include "ui/hall/menus/TeamInfo.h"

#include "control/GameControl.h"
#include "framework/image/CutImage.h"
#include "ui/common/layout/Builders.h"

bool TeamInfo::init() {
    if (!RZDrawLayer::init()) return false;
    // Added before the panel, so the panel and its close button lie above the blocker.
    kit::addTouchBlocker(getContentNode());
    stage::Node* credits = kit::addCutImage(getContentNode(), CutImage::kCreditsPanel, kit::kDesignCenter);
    kit::addGeneralButton(credits, 1, "UIButtonLabel/anniuwenzi_guanbi.png",
                          kit::Place::inside(stage::kAnchorMiddleBottom).moved(0, 70),
                          [this] { GameControl::getControl()->closeCoveredPopup(this); });
    return true;
}
