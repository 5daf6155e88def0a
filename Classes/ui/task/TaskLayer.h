// The task screen: daily, normal and activity missions in three tabs. A row keeps the look it was built with, and
// looks its mission up again by id when it is touched.
#pragma once

#include "config/mission/MissionRes.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"
#include "ui/hall/FramePoll.h"

class ActivityProgress;
class MissionStatus;
class TaskButtonBar;

namespace stage {
class ListView;
class Widget;
}  // namespace stage

class TaskLayer : public RZDrawLayer, public LoginNotify {
public:
    static TaskLayer* create() { return stage::create<TaskLayer>(); }

    bool init() override;
    void update(float dt) override;
    void didResume() override { scheduleUpdate(); }
    int updateNotify(int code, int result, const void* data) override;

private:
    void addTabBar();
    void showList(MissionRes::MissionType type);
    void freshList() { showList(m_listType); }
    void freshListInPlace();
    void setIntervalCell(MissionRes::MissionType type);
    void setGetRewardDone();

    static stage::Widget* makeCell(const MissionStatus& mission, const MissionRes& res);
    static void addJump(stage::Node* cell, const MissionRes& res);
    static void cellEvent(uint32_t missionId);
    static void gotoTouchEvent(uint32_t missionId);

    TaskButtonBar* m_buttonBar = nullptr;
    stage::Node* m_contentNode = nullptr;
    stage::ListView* m_listView = nullptr;
    ActivityProgress* m_activityBar = nullptr;  // on the activity tab only
    MissionRes::MissionType m_listType = MissionRes::kMissionDaily;
    FramePoll m_dotPoll;
};
