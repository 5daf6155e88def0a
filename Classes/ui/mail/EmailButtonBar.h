/*
 * Turns tab and back presses into calls of handlers that the bar's owner supplies.
 */
#pragma once

#include <functional>

#include "ui/common/widget/TabBar.h"

// The two tabs of the mail screen and its back button.
class EmailButtonBar : public TabBar {
public:
    using Handler = std::function<void()>;

    static EmailButtonBar* create() { return stage::create<EmailButtonBar>(); }
    bool init() override;

    void setStrengthEvent(Handler handler) { m_strengthEvent = std::move(handler); }
    void setSystemEvent(Handler handler) { m_systemEvent = std::move(handler); }
    void setBackEvent(Handler handler) { addBackButton(std::move(handler), 0); }

private:
    // Both must be set before a tab is selected, since calling an empty std::function throws.
    Handler m_strengthEvent;
    Handler m_systemEvent;
};
