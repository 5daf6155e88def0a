/*
 * Makes the tabs and the two side buttons once, in init, and from then on just shows or hides
 * those buttons as a pair.
 */
#include "ui/hero/collection/HeroBagButtonBar.h"

#include "ui/hero/collection/CollectionParts.h"

bool HeroBagButtonBar::init() {
    if (!TabBar::init({"UIButtonLabel/anniuwenzi_yingxiong.png", "UIButtonLabel/anniuwenzi_suipian.png"},
                      {.strip = collection::kTabStrip, .left = 10, .gap = 0})) {
        return false;
    }
    // Both event setters use these pointers unchecked, so they may be called after a successful
    // init and not before.
    m_sellBtn = addSideButton("UIButtonLabel/chushou.png", {});
    m_extendBtn = addSideButton("UIButtonLabel/kuochong.png", {});
    return true;
}

void HeroBagButtonBar::setExtendEvent(std::function<void()> onTap) {
    m_extendBtn->onTap(std::move(onTap));
}

void HeroBagButtonBar::setSellEvent(std::function<void()> onTap) {
    m_sellBtn->onTap(std::move(onTap));
}

void HeroBagButtonBar::setRightButtonsShown(bool shown) {
    // Visibility and enabling change together, so that a hidden button is disabled too.
    for (stage::Button* button : {m_extendBtn, m_sellBtn}) {
        button->setEnabled(shown);
        button->setVisible(shown);
    }
}
