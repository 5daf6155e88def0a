// The strip of the growth screen: its upgrade and evolution tabs, and the back button.
#pragma once

#include "ui/common/widget/TabBar.h"

class UEBottonBar : public TabBar {
public:
    enum Tab : int { kTabUpgrade, kTabEvolution };

    static UEBottonBar* create() { return stage::create<UEBottonBar>(); }

    bool init() override;

    void setUpgradeEvent(std::function<void()> action) { m_onUpgrade = std::move(action); }
    void setEvolutionEvent(std::function<void()> action) { m_onEvolution = std::move(action); }
    void setBackEvent(std::function<void()> action) { m_backButton->onTap(std::move(action)); }

private:
    std::function<void()> m_onUpgrade;
    std::function<void()> m_onEvolution;
    stage::Button* m_backButton = nullptr;
};
