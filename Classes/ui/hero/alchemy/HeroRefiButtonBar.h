// The alchemy room's tabs.
#pragma once

#include "ui/common/widget/TabBar.h"

class HeroRefiButtonBar : public TabBar {
public:
    // These values are compared with the selected tab's index, so they must keep the image order
    // used in init().
    enum Tab : int { kRefiningTab, kDecomposeTab };

    static HeroRefiButtonBar* create() { return stage::create<HeroRefiButtonBar>(); }

    bool init() override;

    void setBackEvent(std::function<void()> onTap) { addBackButton(std::move(onTap), 20); }
};
