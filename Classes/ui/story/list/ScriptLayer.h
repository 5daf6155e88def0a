#pragma once

#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/notify/WidgetNotify.h"
#include "framework/scene/RZDrawLayer.h"
#include "ui/story/list/StoryButtonBar.h"

class ScriptList;

// The campaign's home: the stories of one kind, newest first, from which the player opens a section list.
class ScriptLayer : public RZDrawLayer, public GameNotify, public LoginNotify, public WidgetNotify {
public:
    static ScriptLayer* create(uint32_t tab) { return stage::create<ScriptLayer>(tab); }

    using RZDrawLayer::init;
    bool init(uint32_t tab);
    // Keeps the countdowns of the activity stories current.
    void update(float dt) override;
    void didResume() override { scheduleUpdate(); }
    int updateWidget(uint32_t what, uint32_t index, uint32_t arg, const void* data) override;
    int updateNotify(int code, int result, const void* data) override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;

private:
    void addTabBar();
    void tabTouchEvent(StoryType tab);
    void showTab(StoryType tab);
    void listChapters(StoryType type);
    void listActivities();
    void setGuide();

    stage::RefPtr<StoryButtonBar> m_buttonBar;
    ScriptList* m_list = nullptr;
    StoryType m_curTab = kStoryNormal;
    int m_lastSecond = 0;
};
