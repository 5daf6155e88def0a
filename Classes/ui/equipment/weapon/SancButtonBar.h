// The weapon screen's two tabs and its back button.
#pragma once

#include "ui/common/widget/TabBar.h"

class SancButtonBar : public TabBar {
public:
    enum Tab : int { kTabUpgrade, kTabEvolution };
    using Handler = std::function<void()>;

    static SancButtonBar* create() { return stage::create<SancButtonBar>(); }
    bool init() override;

    // The tab that cannot be touched is the current one.
    void setUpgradeEnable(bool enable) { setCurrent(enable ? kTabEvolution : kTabUpgrade); }
    void setEvolutionEnable(bool enable) { setUpgradeEnable(!enable); }

    void setUpgradeEvent(Handler handler) { m_upgradeEvent = std::move(handler); }
    void setEvoluEvent(Handler handler) { m_evolutionEvent = std::move(handler); }
    void setBackEvent(Handler handler) { addBackButton(std::move(handler)); }

private:
    Handler m_upgradeEvent;
    Handler m_evolutionEvent;
};
