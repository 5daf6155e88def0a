/*
 * Lists the stories of one kind under a bar of tabs and opens the section list of the one tapped.
 * Every change of content goes through showTab, which throws the old ScriptList away and fills a
 * new one from the player's progress. Taps come back from that list through updateWidget. On the
 * activity tab, update rewrites the countdowns in place and asks for fresh states when one is
 * overdue; the answer arrives in updateNotify and builds the list again.
 */
#include "ui/story/list/ScriptLayer.h"

#include "config/ResPool.h"
#include "config/story/StoryRes.h"
#include "config/story/StoryResCfg.h"
#include "control/GameControl.h"
#include "control/game/Shortcuts.h"
#include "model/ModelNotifyId.h"
#include "model/battle/BattleStatus.h"
#include "model/progress/GuideManage.h"
#include "ui/common/DataWait.h"
#include "ui/common/guide/GuideOverlay.h"
#include "ui/common/layout/Builders.h"
#include "ui/story/Campaign.h"
#include "ui/story/list/ScriptList.h"

using namespace shortcuts;

namespace {

std::vector<uint32_t> activityStoryIds() {
    std::vector<uint32_t> ids;
    progress().getActivityStoryIdList(ids);
    return ids;
}

}  // namespace

// The bar must exist before showTab, which marks the current tab on it, and the list before the
// guide, whose callback uses it. A tab number above kStoryActivity is taken as kStoryActivity.
bool ScriptLayer::init(uint32_t tab) {
    if (!RZDrawLayer::init()) return false;
    addTabBar();
    showTab(std::min(StoryType{tab}, kStoryActivity));
    setGuide();
    scheduleUpdate();
    return true;
}

void ScriptLayer::addTabBar() {
    m_buttonBar = StoryButtonBar::create();
    m_buttonBar->setNomalEvent([this] { tabTouchEvent(kStoryNormal); });
    m_buttonBar->setEliteEvevt([this] { tabTouchEvent(kStoryExpert); });
    m_buttonBar->setActivityEvent([this] { tabTouchEvent(kStoryActivity); });
    m_buttonBar->setBackEvent([] { game().switchToHallLayer(); });
    m_buttonBar->pushAsLayer();
}

void ScriptLayer::tabTouchEvent(StoryType tab) {
    // The check for an open tab stands here, on the player's way in; init and updateNotify call
    // showTab directly and pass it by.
    if (StoryButtonBar::checkOpen(tab)) showTab(tab);
}

void ScriptLayer::showTab(StoryType tab) {
    getContentNode()->removeChild(m_list);
    m_list = kit::add(getContentNode(), ScriptList::create(this), {0, 139});
    tab == kStoryActivity ? listActivities() : listChapters(tab);
    m_buttonBar->markCurrent(tab);
    // Kept for update, which works only on the activity tab, and for updateNotify, which rebuilds
    // whichever tab is shown.
    m_curTab = tab;
}

void ScriptLayer::listChapters(StoryType type) {
    const bool normal = type == kStoryNormal;
    const StoryResCfg& rules = *ResPool::getStoryResCfg();
    const auto& ids = normal ? rules.getNormalStoryList() : rules.getExpertStoryList();
    const size_t reached = normal ? progress().getNormalStoryCount() : progress().getExpertStoryCount();

    // Runs from the last story reached down to the first: with 3 reached the indexes are 2, 1, 0.
    // The cap keeps a count larger than the configured list from indexing past its end, and the
    // test before the decrement ends the loop cleanly at 0.
    for (size_t i = std::min(reached, ids.size()); i-- > 0;) {
        const StoryRes* story = ResPool::getStoryResPool()->getRes(ids[i]);
        if (!story) continue;
        const StoryStatus* status = normal ? static_cast<StoryStatus*>(progress().getNormalStoryStatus(ids[i]))
                                           : progress().getExpertStoryStatus(ids[i]);
        // A story with no status yet is shown with the values of a default StoryStatus.
        const StoryStatus shown = status ? *status : StoryStatus();
        m_list->setChapterCell(ids[i], story->getName(), shown.getPassStar(), shown.getMaxStar(), type,
                               shown.getIsPass());
    }
}

void ScriptLayer::listActivities() {
    for (const uint32_t id : activityStoryIds()) {
        const StoryRes* story = ResPool::getStoryResPool()->getRes(id);
        const auto state = campaign::getActivityState(id);
        if (story) m_list->setActivityStoryCell(id, story->getName(), state.minutesLeft, state.open);
    }
}

void ScriptLayer::update(float) {
    const int now = static_cast<int>(Model::getModel()->getRunTick());
    // Lets the body run once per whole value of the run tick instead of on each frame. The
    // exchange is reached only on the activity tab, so m_lastSecond stands still while another tab
    // is shown.
    if (m_curTab != kStoryActivity || now == std::exchange(m_lastSecond, now)) return;

    bool anyOverdue = false;
    for (const uint32_t id : activityStoryIds()) {
        const auto state = campaign::getActivityState(id);
        m_list->freshActivity(id, state.minutesLeft, state.open);
        // Only noted here, so that all countdowns are refreshed and a single request covers every
        // overdue story.
        anyOverdue |= state.overdue;
    }
    // An overdue story stays overdue until the answer arrives, so without the wait check a new
    // request would go out each second.
    if (!anyOverdue || DataWait::getDataWait()->awaits(kCmdGetActivityStoryStatus)) return;
    // A timer's request: the popup above that may have the touches did not send it.
    const GameControl::SendingAs sending(this);
    game().getActivityStoryStatus();
}

void ScriptLayer::setGuide() {
    if (game().getLessonSubStep(GuideManage::kGuideStory) != 1) return;
    const GuideHole firstCell{
        .stencil = "UIGeneral/tongyonglang_N.png", .position = {kit::kDesignWidth / 2, 887}, .dimOpacity = 200};
    GuideOverlay::showHole(getContentNode(), firstCell, [this] {
        // The sub step advances before the tap is reported, since SectionLayer::setGuide picks its
        // part of the lesson by that number.
        game().nextSubStep();
        m_list->setGuideChapterEvent();
    });
}

int ScriptLayer::updateWidget(uint32_t what, uint32_t storyId, uint32_t tap, const void*) {
    if (what != ScriptList::kTapped || tap != ScriptList::kTapStory) return 0;
    campaign::battle().setStoryType(game().getStoryType(storyId));
    campaign::battle().setStoryId(storyId);
    game().switchSectionLayer(storyId);
    return 1;
}

int ScriptLayer::updateNotify(int code, int result, const void*) {
    // The states come again after a retry or the day's turn, while another tab may be shown.
    if (code == kNotifyResynced) {
        showTab(m_curTab);
        return 0;
    }
    if (code != kCmdGetActivityStoryStatus) return 0;
    // A failed answer keeps the list as it is; if a story is still overdue, update asks again.
    if (result == 0) showTab(m_curTab);
    return 1;
}

int ScriptLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t, const void*) {
    if (tag != kTagStoryNormalTab && tag != kTagStoryEliteTab) return 0;
    // Other form types from these two tags are claimed as well, but change nothing.
    if (type == kFormAct) tabTouchEvent(tag == kTagStoryNormalTab ? kStoryNormal : kStoryExpert);
    return 1;
}
