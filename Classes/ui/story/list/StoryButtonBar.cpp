/*
 * Builds the bar of three story tabs, passes a tap to the handler stored for that tab, and shows
 * whether a kind is locked. Tab index, picture order and StoryType value must agree, since one
 * number picks both the tab and its handler.
 */
#include "ui/story/list/StoryButtonBar.h"

#include "control/GameControl.h"
#include "stage/widget/Button.h"
#include "ui/common/layout/Builders.h"
#include "ui/hall/FunctionGate.h"

namespace {

UnlockFunctionRes::FunctionType gateOf(StoryType type) {
    return type == kStoryExpert ? UnlockFunctionRes::kFunctionExpertStory : UnlockFunctionRes::kFunctionActivityStory;
}

}  // namespace

bool StoryButtonBar::init() {
    const std::vector<std::string> words = {"UIButtonLabel/daanniuwenzi_putong.png",
                                            "UIButtonLabel/anniuwenzi_jingying.png",
                                            "UIButtonLabel/anniuwenzi_huodong.png"};
    if (!TabBar::init(words, {.bottom = 960})) return false;
    // Calling an empty std::function throws, so each tab needs its handler set before it can be
    // tapped.
    onSelect([this](int tab) { m_events[tab](); });
    return true;
}

bool StoryButtonBar::checkOpen(ButtonType type) {
    return type == kStoryNormal || checkUnlocked(gateOf(type));
}

void StoryButtonBar::setButtonEnable(ButtonType type, bool enable) {
    stage::Button* tab = getTab(static_cast<int>(type));
    if (!tab) return;
    tab->setBright(type == kStoryNormal || GameControl::getControl()->getIsUnlock(gateOf(type)));
    // A locked tab keeps its dark look, so the colours tell current from selectable only among
    // open ones.
    if (tab->isBright()) tab->setColor(enable ? stage::color::kGray : stage::color::kWhite);
}

void StoryButtonBar::setButtondGray(ButtonType type, bool on) {
    if (stage::Button* tab = getTab(static_cast<int>(type))) kit::setUsable(tab, on);
}

void StoryButtonBar::markCurrent(ButtonType current) {
    for (const ButtonType type : {kStoryNormal, kStoryExpert, kStoryActivity}) setButtonEnable(type, type != current);
}
