/*
 * Fills the task screen with one tab's missions at a time, built from the mission model. The tab
 * bar is made before the first showList, which marks the current tab on it. A touch on a row only
 * posts a claim or switches screens; the outcome comes back through updateNotify, which builds the
 * list again or passes the news to the activity bar. Red dots take a separate path: update polls
 * for them.
 */
#include "ui/task/TaskLayer.h"

#include "config/ResPool.h"
#include "config/mission/MissionResCfg.h"
#include "control/game/Shortcuts.h"
#include "model/ModelNotifyId.h"
#include "model/mission/MissionManage.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/list/ListParts.h"
#include "ui/common/list/ListRow.h"
#include "ui/task/ActivityProgress.h"
#include "ui/task/TaskButtonBar.h"
#include "ui/task/TaskParts.h"

using namespace stage;
using kit::Place;
using shortcuts::game;

namespace {

constexpr float kListHeight = 811;
// Lower than kListHeight by 185, which leaves room for the activity bar standing on the list's top
// edge.
constexpr float kActivityListHeight = 626;
constexpr float kFontSize = 24;

MissionManage& missions() {
    return *MissionManage::getManage();
}

// Stacks three lines from the top down: the name stands on a line at two thirds of the row's
// height, the progress hangs 5 below that line, and the description starts 5 below the progress
// label's measured bottom. In a row 120 high the line is at 80 and the progress starts at 75.
void addTexts(Node* cell, float left, const MissionStatus& mission, const MissionRes& res) {
    const float line = cell->getContentSize().height * 2 / 3;
    kit::addLabel(cell, res.getName(), kFontSize, {left, line, kAnchorBottomLeft}, task::kTextColor);
    const Node* progress = kit::addLabel(cell, format("进度:%u/%u", mission.getCount(), res.getProgress()), kFontSize,
                                         {left, line - 5, kAnchorTopLeft}, color::kGreen);
    kit::addLabel(cell, res.getDescription(), kFontSize,
                  {left, progress->getBoundingBox().getMinY() - 5, kAnchorTopLeft}, task::kTextColor);
}

}  // namespace

bool TaskLayer::init() {
    if (!RZDrawLayer::init()) return false;
    addTabBar();
    // A group apart from the tab bar, so showList can empty it without losing the tabs.
    m_contentNode = kit::addGroup(getContentNode(), {0, 142}, {kit::kDesignWidth, kit::kDesignHeight});
    showList(MissionRes::kMissionDaily);
    scheduleUpdate();
    return true;
}

void TaskLayer::addTabBar() {
    m_buttonBar = TaskButtonBar::create();
    m_buttonBar->onSelect([this](int tab) { showList(static_cast<MissionRes::MissionType>(tab)); });
    m_buttonBar->addBackButton([] { game().switchToHallLayer(); });
    m_buttonBar->pushAsLayer();
}

void TaskLayer::showList(MissionRes::MissionType type) {
    m_listType = type;
    m_buttonBar->setCurrent(static_cast<int>(type));
    // This takes the old list and activity bar off the screen, so both members must be set again
    // below before anything else uses them.
    m_contentNode->removeAllChildren();

    const bool withBar = type == MissionRes::kMissionActivity;
    m_listView = kit::addList(m_contentNode, {0, 0, kit::kDesignWidth, withBar ? kActivityListHeight : kListHeight});
    // Only the activity tab creates a bar, which is why updateNotify tests the member before each
    // use.
    m_activityBar = kit::add(m_contentNode, withBar ? ActivityProgress::create() : nullptr,
                             {kit::kDesignWidth / 2, kActivityListHeight, kAnchorMiddleBottom});
    setIntervalCell(type);
}

// The list is built anew, scrolled as far from its top as before, or to its end when it has grown shorter.
void TaskLayer::freshListInPlace() {
    // Read first, because freshList replaces the list view that holds the position.
    const float scrolled = kit::getScrolled(m_listView);
    freshList();
    kit::scrollTo(m_listView, scrolled);
}

void TaskLayer::setIntervalCell(MissionRes::MissionType type) {
    // One pass for each status puts missions ready to claim on top, running ones next and claimed
    // ones last, with the model's order kept inside each group. If the model holds running,
    // finished, claimed, finished, the rows show its 2nd, 4th, 1st and 3rd mission.
    for (const uint32_t status :
         {MissionStatus::kMissionFinished, MissionStatus::kMissionRunning, MissionStatus::kMissionClaimed}) {
        for (int i = 0; i < missions().getMissionCount(type); ++i) {
            const MissionStatus& mission = *missions().getMission(type, i);
            const MissionRes* res = ResPool::getMissionResPool()->getRes(mission.getResId());
            if (!res || mission.getStatus() != status) continue;
            // The delete mark hides a mission only once it is claimed; until then its row is still
            // shown.
            if (status == MissionStatus::kMissionClaimed && res->getIsDelete()) continue;
            m_listView->pushBackCustomItem(makeCell(mission, *res));
        }
    }
}

Widget* TaskLayer::makeCell(const MissionStatus& mission, const MissionRes& res) {
    ListRow* cell = ListRow::create("UICommonFile/tongyonglang_N.png", "UICommonFile/tongyonglang_S.png",
                                    ListRow::kNoSlide, [id = mission.getResId()] { cellEvent(id); });
    // cellEvent does not look at the status, so this is what keeps running and claimed missions
    // from being posted.
    cell->getBody()->setTouchEnabled(mission.getStatus() == MissionStatus::kMissionFinished);

    // Only the first drop is pictured, however many the mission gives; a mission without drops
    // passes 0.
    const IdList& drops = res.getDropItemId();
    const Node* icon = task::addRewardIcon(cell, drops.empty() ? 0 : drops.front(), Place::inside(kAnchorMiddleLeft));
    addTexts(cell, icon->getContentSize().width + 20, mission, res);

    const Place stamp = Place::inside(kAnchorMiddleRight).moved(-20, 0);
    switch (mission.getStatus()) {
        case MissionStatus::kMissionFinished: kit::addPicture(cell, "UITaskRes/kelianqu.png", stamp); break;
        case MissionStatus::kMissionClaimed:
            kit::addPicture(cell, "UITaskRes/yilingqu.png", stamp);
            kit::addPicture(cell->getBody(), "UICommonFile/tongyonglanzhelan.png");
            break;
        // Only running missions get here, as setIntervalCell lets no other status through.
        default: addJump(cell, res); break;
    }
    return cell;
}

void TaskLayer::addJump(Node* cell, const MissionRes& res) {
    const uint32_t jump = ResPool::getMissionResCfg()->getJumpType(res.getTargetType());
    // Jump types above kJumpGo get neither a button nor the note.
    if (jump > MissionResCfg::kJumpGo) return;

    // With kJumpNone the note keeps this place in the corner; otherwise it is moved over the
    // button below.
    Place note = Place::inside(kAnchorTopRight).moved(-42, -20);
    if (jump != MissionResCfg::kJumpNone) {
        const char* word = jump == MissionResCfg::kJumpBuy ? "UIButtonLabel/anniuwenzi_goumai.png"
                                                           : "UIButtonLabel/anniuwenzi_qianwang.png";
        Button* button =
            kit::addGeneralButton(cell, 2, word, Place::share(1, 1 / 3.0), [id = res.row().id] { gotoTouchEvent(id); });
        button->setPressedActionEnabled(true);
        // The shift needs the button's own width, so it follows the creation. In a row 600 wide, a
        // button 120 wide goes from x 600 to 520.
        button->setPositionX(button->getPositionX() - button->getContentSize().width / 2 - 20);
        // Takes the shifted x, so it has to come after the move above.
        note = {button->getPositionX(), cell->getContentSize().height - 20, kAnchorMiddleTop};
    }
    kit::addLabel(cell, "进行中", kFontSize, note);
}

void TaskLayer::cellEvent(uint32_t missionId) {
    game().postMissionObtain(missions().getMissionType(missionId), missionId);
}

void TaskLayer::gotoTouchEvent(uint32_t missionId) {
    const MissionStatus* mission = missions().getMissionById(missions().getMissionType(missionId), missionId);
    // The row may be older than the model's list; for a mission that is no longer there the tap
    // does nothing.
    if (!mission) return;
    game().switchToLayer(
        static_cast<AccessToType>(ResPool::getMissionResCfg()->getAccessType(mission->getTargetType())));
}

void TaskLayer::setGetRewardDone() {
    kit::showHint(getContentNode(), "奖励领取成功");
}

void TaskLayer::update(float) {
    if (m_dotPoll.isDue()) m_buttonBar->refreshReminders();
}

int TaskLayer::updateNotify(int code, int result, const void* data) {
    if (code == kCmdNotifyMissionUpdate) {
        // Only the activity bar follows a mission update at once. The rows stay as they are until
        // the list is next built.
        if (result == 0 && m_activityBar) m_activityBar->reFlashData();
        return 1;
    }
    // The lists are the server's afresh after a lost link, when a claim may have been settled without its answer, and
    // after the day's turn.
    if (code == kNotifyResynced) {
        freshListInPlace();
        return 0;
    }
    if (code != kCmdMissionObtain || result != 0) return 0;

    // A claim without data counts as an ordinary one. A chest's claim goes to the activity bar,
    // and has no effect here if the player has changed tabs meanwhile.
    if (data && *static_cast<const MissionRes::MissionType*>(data) == MissionRes::kMissionActivityChest) {
        if (m_activityBar) m_activityBar->pointBTNEvent();
    } else {
        // Unlike a resync, this does not restore the scroll position. The hint survives the
        // rebuild because it hangs on the layer's content node, not on the group that showList
        // empties.
        freshList();
        setGetRewardDone();
    }
    return 0;
}
