/*
 * Builds the task screen's tab bar and derives its red dots from the mission model; a tab's
 * position is cast to and from its mission type, so the order of the pictures must follow the type
 * values.
 */
#include "ui/task/TaskButtonBar.h"

#include "model/mission/MissionManage.h"
#include "ui/common/widget/RedDot.h"

bool TaskButtonBar::init() {
    return TabBar::init({"UIButtonLabel/anniuwenzi_richang.png", "UIButtonLabel/daanniuwenzi_putong.png",
                         "UIButtonLabel/daanniuwenzi_huoyue.png"},
                        {.strip = "UIHeroRes/caidangtongyonglan.png"});
}

void TaskButtonBar::refreshReminders() {
    const MissionManage* missions = MissionManage::getManage();
    if (!missions) return;
    for (const auto type : {MissionRes::kMissionDaily, MissionRes::kMissionNormal, MissionRes::kMissionActivity}) {
        // Chests have a mission type of their own but no tab, so a waiting chest lights the
        // activity tab.
        const bool chestWaits =
            type == MissionRes::kMissionActivity && missions->getNotify(MissionRes::kMissionActivityChest);
        kit::setRedDot(getTab(static_cast<int>(type)), missions->getNotify(type) || chestWaits);
    }
}
