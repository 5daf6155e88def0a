/*
 * Builds the two mail tabs and passes each selection to the handler stored for that tab.
 */
#include "ui/mail/EmailButtonBar.h"

#include "model/progress/LayerStatus.h"

bool EmailButtonBar::init() {
    if (!TabBar::init({"UIButtonLabel/anniuwenzi_tiliyoujian.png", "UIButtonLabel/anniuwenzi_xitongyoujian.png"}, {})) {
        return false;
    }
    onSelect([this](int tab) { tab == LayerStatus::kMailTabStrength ? m_strengthEvent() : m_systemEvent(); });
    return true;
}
