/*
 * Lets the player tick heroes into the team or the bench and keeps the rows, counters and limits
 * in step with the ticks. Two vectors run in parallel: m_heroIds gives the hero of an item and
 * m_states his state, both indexed across all pages, while m_rows holds just the page on show. A
 * tap changes one state, then updateListView recounts places and leadership and restates all who
 * are outside the squad. Confirming sends a form message; HeroReplaceLayer receives it and fetches
 * the ticked ids through getCommitData.
 */
#include "ui/hero/lineup/HeroReplaceBackpack.h"

#include <algorithm>

#include "control/game/Shortcuts.h"
#include "model/progress/GuideManage.h"
#include "stage/base/Log.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "stage/widget/Button.h"
#include "ui/common/guide/GuideOverlay.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/list/ChoiceBar.h"
#include "ui/hero/lineup/Squad.h"

using namespace stage;
using namespace shortcuts;
using kit::Place;

namespace {

// Compared with the lesson's own sub-step number, so the values 2, 3 and 4 matter.
enum SubStep : int { kExplain = 2, kPointAtRow, kPointAtConfirm };
// The second item, since the first is the captain, whose row is covered.
constexpr int kLessonRow = 1;

// The captain's place is not counted.
int countTeamPlaces() {
    // The fifth member counts only once the fourth is unlocked: 2 places with neither, 3 with the
    // fourth, 4 with both.
    if (!game().getIsUnlock(UnlockFunctionRes::kFunctionMember4)) return 2;
    return game().getIsUnlock(UnlockFunctionRes::kFunctionMember5) ? 4 : 3;
}

// Returns the figure's label, still empty; updateListView writes the numbers into it.
Label* addCounter(Node* bar, float left, const std::string& caption) {
    constexpr float kFontSize = 30;
    constexpr Color3 kColor{255, 233, 222};
    const Node* title = kit::addLabel(bar, caption, kFontSize, Place::inside(kAnchorMiddleLeft).moved(left, 0), kColor);
    return kit::addLabel(bar, "", kFontSize, Place::rightOf(title), kColor);
}

}  // namespace

// The order matters. The limit must be known and the counter labels must exist before
// updateListView uses them, the states must be settled before initListView draws rows from them,
// and the lesson needs those rows to point at.
bool HeroReplaceBackpack::init() {
    if (!BackpackBase::init()) return false;
    setTag(kTagHeroReplaceBackpack);
    m_selectLimit = m_isMaster ? countTeamPlaces() : player().getCurMaxSlaveCount();
    listHeroes();
    addBottomBar();
    updateListView();
    initListVector();
    initListView(1);
    setGuide();
    return true;
}

void HeroReplaceBackpack::listHeroes() {
    const auto list = [this](const squad::IdList& ids, ReplaceState state) {
        m_heroIds.insert(m_heroIds.end(), ids.begin(), ids.end());
        // Fills only the newly added tail and leaves earlier states alone: after a team of 3, a
        // bench of 2 sets just items 3 and 4.
        m_states.resize(m_heroIds.size(), state);
    };
    list(player().getMasterHeroList(), kReplaceMaster);
    // Must run before the bench is added, or with an empty team the first bench hero would be
    // marked as captain.
    if (!m_states.empty()) m_states.front() = kReplaceCaptain;
    list(player().getSlaveHeroList(), kReplaceSlave);
    list(squad::getOutsiders(), kReplaceFree);
    setItemCount(static_cast<int>(m_heroIds.size()));
}

void HeroReplaceBackpack::addBottomBar() {
    ChoiceBar* bar = ChoiceBar::addTo(this, {kit::kDesignWidth / 2, 170, kAnchorMiddle});
    addPagePlate(bar->getBoundingBox().getMaxY(), 16);
    m_selectLabel = addCounter(bar, 20, m_isMaster ? " 已选择主力: " : " 已选择替补: ");
    m_leadLabel = addCounter(bar, 320, "领导力: ");
    m_confirmButton = bar->addConfirmButton(Place::inside(kAnchorMiddleRight).moved(-24, 0), comfirmTouchEvent);
}

void HeroReplaceBackpack::initListView(int page) {
    // The pointers belong to the page being replaced; updateListView must not find them again.
    m_rows.clear();
    showPage(page, {.size = {kit::kDesignWidth, 752}, .position = {0, 205}, .margin = 5}, [this](int index) {
        CandidateRow* row =
            CandidateRow::create(m_heroIds[index], getPlaceOnPage(index), [=, this] { cellTouchEvent(index); });
        row->setLook(getLook(m_states[index]));
        return m_rows[index] = row;
    });
}

CandidateRow::Look HeroReplaceBackpack::getLook(ReplaceState state) const {
    switch (state) {
        case kReplaceFree: return {};
        case kReplaceFull: return {.covered = true};
        case kReplaceNoLead: return {.leadWarning = true, .locked = true, .covered = true};
        case kReplaceCaptain: return {.mark = GMPlayer::kLineCaptain, .locked = true, .covered = true};
        default: break;
    }
    // A member of the list not being edited falls through to here unticked. While the bench is
    // chosen, a team member keeps his team mark but is locked and covered.
    const bool ticked = state == getTickedState();
    return {.mark = state == kReplaceMaster ? GMPlayer::kLineMaster : GMPlayer::kLineSlave,
            .ticked = ticked,
            .locked = !ticked,
            .covered = !ticked};
}

// Does not check the limits itself: rows that may not be ticked are covered and pass no taps on.
// The state set for an unticked hero is provisional, as updateListView weighs him again at once.
void HeroReplaceBackpack::cellTouchEvent(int index) {
    m_states[index] = m_states[index] == getTickedState() ? kReplaceFree : getTickedState();
    updateListView();
}

void HeroReplaceBackpack::updateListView() {
    // Counts both lists and the captain, since team and bench draw on the same leadership.
    const auto isMember = [this](size_t index) {
        return m_states[index] == kReplaceCaptain || m_states[index] == kReplaceMaster ||
               m_states[index] == kReplaceSlave;
    };
    const int leadLimit = static_cast<int>(player().getLeaderAbility());
    int usedLead = 0;
    for (size_t i = 0; i < m_states.size(); ++i) usedLead += isMember(i) ? squad::getLeadNeed(m_heroIds[i]) : 0;
    // Has to precede the loop below, where isFull() reads the new count.
    m_selectCount = static_cast<int>(std::ranges::count(m_states, getTickedState()));

    for (size_t i = 0; i < m_states.size(); ++i) {
        if (isMember(i)) continue;
        // Each outsider is weighed alone against what is left. With a limit of 20 and 15 in use, a
        // need of 5 fits and a need of 6 does not.
        const bool fits = usedLead + squad::getLeadNeed(m_heroIds[i]) <= leadLimit;
        // Lack of leadership takes precedence over lack of places. Both are decided afresh each
        // time, so unticking one hero can free the others.
        m_states[i] = !fits ? kReplaceNoLead : isFull() ? kReplaceFull : kReplaceFree;
    }
    // Rows on other pages need no call, as they take their look from m_states when built.
    for (const auto& [index, row] : m_rows) row->setLook(getLook(m_states[index]));
    m_selectLabel->setString(format("%d/%d", m_selectCount, m_selectLimit));
    m_leadLabel->setString(format("%d/%d", usedLead, leadLimit));
}

std::vector<uint32_t> HeroReplaceBackpack::getCommitData() const {
    std::vector<uint32_t> ids;
    // The captain has a state of his own and is not among the ticked, so he is added by hand. With
    // captain 7, member 3 and a new tick on 9, the team is 7, 3, 9.
    if (m_isMaster) ids.push_back(player().getCaptain());
    for (size_t i = 0; i < m_states.size(); ++i) {
        if (m_states[i] == getTickedState()) ids.push_back(m_heroIds[i]);
    }
    return ids;
}

void HeroReplaceBackpack::comfirmTouchEvent() {
    game().updateForForm(kTagHeroReplaceBackpack, 0, kFormResult);
}

bool HeroReplaceBackpack::catchUpLesson() {
    return game().passLessonSubStep(GuideManage::kGuideLineup, kPointAtConfirm);
}

void HeroReplaceBackpack::setGuide() {
    if (game().getCurStep() != GuideManage::kGuideLineup || !m_rows.contains(kLessonRow)) return;
    // Advances the lesson and calls setGuide again, so the steps follow one another until the
    // sub-step is none of these three.
    const auto goOn = [this] {
        game().nextSubStep();
        setGuide();
    };
    if (game().getSubStep() == kExplain) {
        GuideOverlay::showDialogue(this, "      选择队员上阵需要消耗领导力,队伍占用的领导力是不用超过人物领导力的哦.",
                                   goOn);
    } else if (game().getSubStep() == kPointAtRow) {
        const GuideHole row{
            .stencil = "UIGeneral/tongyonglang_N.png", .target = m_rows[kLessonRow], .alphaThreshold = 1};
        GuideOverlay::showHole(this, row, [=, this] {
            // The tick must come first, so that the confirm step has a choice to commit.
            cellTouchEvent(kLessonRow);
            goOn();
        });
    } else if (game().getSubStep() == kPointAtConfirm) {
        const GuideHole button{
            .stencil = "UIGeneral/tongyonganniu8_N.png", .target = m_confirmButton, .hitSize = {80, 37}};
        // Does not advance the lesson; catchUpLesson does that after the commit has gone through.
        GuideOverlay::showHole(this, button, comfirmTouchEvent);
    }
}
