// The shop's two tabs, with the way to the recharge page.
#pragma once

#include "ui/common/widget/TabBar.h"

class PropsShopButtonBar : public TabBar {
public:
    static PropsShopButtonBar* create() { return stage::create<PropsShopButtonBar>(); }

    bool init() override;

    void setRechargeEvent(std::function<void()> action) { m_rechargeButton->onTap(std::move(action)); }

private:
    stage::Button* m_rechargeButton = nullptr;
};
