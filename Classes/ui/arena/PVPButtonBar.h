// The arena's four tabs. The title button and the weekly reward button take turns at the right end.
#pragma once

#include <functional>

#include "ui/common/widget/TabBar.h"

class PVPButtonBar : public TabBar {
public:
    static PVPButtonBar* create() { return stage::create<PVPButtonBar>(); }
    bool init() override;

    void setRewardEvent(std::function<void()> handler) { m_rewardButton->onTap(std::move(handler)); }
    void setNickNameButtonEnable(bool shown) { m_nickNameButton->setVisible(shown); }
    void setRewardButtonEnable(bool shown) { m_rewardButton->setVisible(shown); }

private:
    stage::Button* m_nickNameButton = nullptr;
    stage::Button* m_rewardButton = nullptr;
};
