// The forge's two tabs and its back button.
#pragma once

#include "ui/common/widget/TabBar.h"

class EquipButtonBar : public TabBar {
public:
    enum Tab : int { kTabStrengthen, kTabBaptize };
    using Handler = std::function<void()>;

    static EquipButtonBar* create() { return stage::create<EquipButtonBar>(); }
    bool init() override;

    // The tab that cannot be touched is the current one.
    void setStrengthenEnable(bool enable) { setCurrent(enable ? kTabBaptize : kTabStrengthen); }
    void setBaptizeEnable(bool enable) { setStrengthenEnable(!enable); }

    void setStrengEvent(Handler handler) { m_strengthenEvent = std::move(handler); }
    void setBaptizeEvent(Handler handler) { m_baptizeEvent = std::move(handler); }
    void setBackEvent(Handler handler) { addBackButton(std::move(handler)); }

private:
    Handler m_strengthenEvent;
    Handler m_baptizeEvent;
};
