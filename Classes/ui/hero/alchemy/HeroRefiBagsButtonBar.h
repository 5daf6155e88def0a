// The tabs of the screen that chooses what to refine.
#pragma once

#include "ui/common/widget/TabBar.h"

class HeroRefiBagsButtonBar : public TabBar {
public:
    enum Tab : int { kHeroTab, kChipTab };

    static HeroRefiBagsButtonBar* create() { return stage::create<HeroRefiBagsButtonBar>(); }

    bool init() override;

    void setBackEvent(std::function<void()> onTap) { addBackButton(std::move(onTap), 10); }
};
