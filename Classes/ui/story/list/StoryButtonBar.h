#pragma once

#include <array>
#include <functional>

#include "config/GameEnums.h"
#include "ui/common/widget/TabBar.h"

// The tabs of the three kinds of story, and a back button. Even the current tab and a locked one report their taps.
class StoryButtonBar : public TabBar {
public:
    using ButtonType = StoryType;
    using Handler = std::function<void()>;

    static StoryButtonBar* create() { return stage::create<StoryButtonBar>(); }
    bool init() override;

    // For a kind that is still locked, shows what opens it and returns false.
    static bool checkOpen(ButtonType type);

    void setNomalEvent(Handler handler) { m_events[kStoryNormal] = std::move(handler); }
    void setEliteEvevt(Handler handler) { m_events[kStoryExpert] = std::move(handler); }
    void setActivityEvent(Handler handler) { m_events[kStoryActivity] = std::move(handler); }
    void setBackEvent(Handler handler) { addBackButton(std::move(handler)); }

    // Shows a tab as one to switch to or, with false, as the current one.
    void setButtonEnable(ButtonType type, bool enable);
    // With false the tab is dark and deaf.
    void setButtondGray(ButtonType type, bool on);
    void markCurrent(ButtonType current);

private:
    std::array<Handler, kStoryNone> m_events;
};
