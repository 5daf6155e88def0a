// The bag's three tabs, with its buttons for extending it and for selling equipment.
#pragma once

#include "ui/common/widget/TabBar.h"

class PropsBagButtonBar : public TabBar {
public:
    static PropsBagButtonBar* create() { return stage::create<PropsBagButtonBar>(); }

    bool init() override;

    void setExtendEvent(std::function<void()> action) { m_extendButton->onTap(std::move(action)); }
    void setSellEvent(std::function<void()> action) { m_sellButton->onTap(std::move(action)); }
    void twoButtonShow();
    // The extend button alone, in the sell button's place.
    void oneButtonShow();

private:
    stage::Button* m_extendButton = nullptr;
    stage::Button* m_sellButton = nullptr;
    stage::Vec2 m_extendPosition;
};
