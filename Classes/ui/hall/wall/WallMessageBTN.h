// The mailbox on the wall. Its lamp shines and swings while there is new mail.
#pragma once

#include "stage/widget/Widget.h"

class WallMessageBTN : public stage::Widget {
public:
    static WallMessageBTN* create() { return stage::create<WallMessageBTN>(); }

    bool init() override;
    void update(float dt) override;
    void didPause() { unscheduleUpdate(); }
    void didResume();

    void setButtonEvent(std::function<void()> onTap) { m_button->onTap(std::move(onTap)); }
    // The light, on and off.
    void setMessageAni();
    void resetMessageAni();

private:
    stage::Widget* m_button = nullptr;
    stage::Node* m_lampHolder = nullptr;
    stage::Node* m_light = nullptr;
    bool m_swingsBack = false;
};
