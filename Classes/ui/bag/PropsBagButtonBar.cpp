/*
 * Adds a sell and an extend button beside the bag's three tabs and switches between showing both
 * or only the latter.
 */
#include "ui/bag/PropsBagButtonBar.h"

bool PropsBagButtonBar::init() {
    // PropsBag uses a tab's index as a LayerStatus::PropsTab, so this order must match that enum.
    const std::vector<std::string> tabs{"UIButtonLabel/anniuwenzi_daoju.png", "UIButtonLabel/anniuwenzi_zhuangbei.png",
                                        "UIButtonLabel/anniuwenzi_zhuangbeisuipian.png"};
    if (!TabBar::init(tabs, {.gap = 0})) return false;
    m_sellButton = addSideButton("UIButtonLabel/chushou.png", {});
    m_extendButton = addSideButton("UIButtonLabel/kuochong.png", {});
    // Kept because oneButtonShow() moves the button into the hidden sell button's place.
    m_extendPosition = m_extendButton->getPosition();
    return true;
}

void PropsBagButtonBar::twoButtonShow() {
    m_sellButton->setVisible(true);
    m_extendButton->setPosition(m_extendPosition);
}

void PropsBagButtonBar::oneButtonShow() {
    m_sellButton->setVisible(false);
    m_extendButton->setPosition(m_sellButton->getPosition());
}
