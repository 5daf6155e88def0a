// The hero bag's tabs, and the two buttons that belong to its heroes tab.
#pragma once

#include "ui/common/widget/TabBar.h"

class HeroBagButtonBar : public TabBar {
public:
    enum Tab : int { kHeroTab, kChipTab };

    static HeroBagButtonBar* create() { return stage::create<HeroBagButtonBar>(); }

    bool init() override;

    void setExtendEvent(std::function<void()> onTap);
    void setSellEvent(std::function<void()> onTap);
    void showRightButtons() { setRightButtonsShown(true); }
    void hideRightButtons() { setRightButtonsShown(false); }

private:
    void setRightButtonsShown(bool shown);

    stage::Button* m_extendBtn = nullptr;
    stage::Button* m_sellBtn = nullptr;
};
