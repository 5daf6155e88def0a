/*
 * Relays the choice of a tab to the callback held for it, skipping an unset one; setBackEvent
 * needs the button that init adds.
 */
#include "ui/hero/growth/UEBottonBar.h"

bool UEBottonBar::init() {
    if (!TabBar::init({"UIButtonLabel/anniuwenzi_shengji.png", "UIButtonLabel/anniuwenzi_jinhua.png"},
                      {.strip = "UIHeroRes/caidangtongyonglan.png"})) {
        return false;
    }
    onSelect([this](int tab) {
        if (const auto action = tab == kTabUpgrade ? m_onUpgrade : m_onEvolution) action();
    });
    m_backButton = addBackButton({});
    m_backButton->setPressedActionEnabled(true);
    return true;
}
