// The player's whole state, asked for by the loading screen, again once a retry has entered the zone, and again when
// the game's day turns.
#include "control/GameControl.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "config/ResPool.h"
#include "config/welfare/SignRes.h"
#include "control/MainControl.h"
#include "control/game/Shortcuts.h"
#include "framework/notify/LoginNotify.h"
#include "io/RZUtil.h"
#include "model/ModelNotifyId.h"
#include "model/progress/GuideManage.h"
#include "model/progress/UnlockStatusManage.h"
#include "model/story/ActivityStoryStatus.h"
#include "model/welfare/WelfareInformation.h"
#include "ui/common/DataWait.h"
#include "ui/common/item/OfferBox.h"

using namespace shortcuts;

namespace {

constexpr uint32_t kFirstPage = 1;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerDay = 24 * 60 * kSecondsPerMinute;
// The longest that a fetch's own work may hold a frame back.
constexpr double kFetchStallSeconds = 10;

// A month's day as one number: the month times 32, and the day in it; 0 for none.
constexpr int64_t kMonthsInYear = 12;
constexpr int64_t kDayNumbersInMonth = 32;

int64_t nameDay(uint32_t month, uint32_t day) {
    const bool isDay = month > 0 && month <= kMonthsInYear && day > 0 && day < kDayNumbersInMonth;
    return isDay ? month * kDayNumbersInMonth + day : 0;
}

bool isNamedDay(int64_t day) {
    const auto month = static_cast<uint32_t>(day / kDayNumbersInMonth);
    return day != 0 && day == nameDay(month, static_cast<uint32_t>(day % kDayNumbersInMonth));
}

struct StateList {
    CommandCode code;
    int (*fetch)(GameControl&, const GMPlayer&);
    // The recharge offers' flags only mark which offers were bought once; without them the hall still works.
    bool needed = true;
    // Null for a list that every fetch asks for.
    bool (*wanted)(const GameControl&, const GMPlayer&) = nullptr;
};

// The equipment comes before the heroes that wear it, and each page holds all that the id lists name.
constexpr std::array kStateLists = {
    StateList{kCmdPageEquInfo,
              [](GameControl& c, const GMPlayer& p) { return c.getPageEquInfo(kFirstPage, p.getEquCount()); }},
    StateList{kCmdPageHeroInfo,
              [](GameControl& c, const GMPlayer& p) { return c.getPageHeroInfo(kFirstPage, p.getAllHeroCount()); }},
    StateList{kCmdGetFragmentInfo, [](GameControl& c, const GMPlayer&) { return c.getFragmentInfo(); }},
    StateList{kCmdGetEquFragInfo, [](GameControl& c, const GMPlayer&) { return c.getEquFragInfo(); }},
    StateList{kCmdGetPropsInfo, [](GameControl& c, const GMPlayer&) { return c.getAllPropsInfo(); }},
    StateList{kCmdGetNormalStoryStatus, [](GameControl& c, const GMPlayer&) { return c.getNormalStoryStatus(); }},
    StateList{kCmdGetExpertStoryStatus, [](GameControl& c, const GMPlayer&) { return c.getExpertStoryStatus(); }},
    StateList{kCmdGetActivityStoryStatus, [](GameControl& c, const GMPlayer&) { return c.getActivityStoryStatus(); }},
    StateList{kCmdGetLineupInfo, [](GameControl& c, const GMPlayer&) { return c.getLineupInfo(); }},
    StateList{kCmdGetDailyMission, [](GameControl& c, const GMPlayer&) { return c.getDailyMission(); }},
    StateList{kCmdGetNormalMission, [](GameControl& c, const GMPlayer&) { return c.getNormalMission(); }},
    StateList{kCmdGetActiviMission, [](GameControl& c, const GMPlayer&) { return c.getActiviMission(); }},
    StateList{kCmdGetFriendList, [](GameControl& c, const GMPlayer&) { return c.getFriendList(); }},
    StateList{kCmdGetOnlineFriendId, [](GameControl& c, const GMPlayer&) { return c.getOnlineFriendId(); }},
    StateList{kCmdGetMallInfo, [](GameControl& c, const GMPlayer&) { return c.getPageMallInfo(); }},
    StateList{kCmdGetSystemMail, [](GameControl& c, const GMPlayer&) { return c.getSystemMail(); }},
    StateList{kCmdGetStrengthMail, [](GameControl& c, const GMPlayer&) { return c.getStrengthMail(); }},
    StateList{kCmdGetSignInfor, [](GameControl& c, const GMPlayer&) { return c.getSignInfor(); }},
    StateList{kCmdGetBeginPresent, [](GameControl& c, const GMPlayer&) { return c.getBeginPresent(); }},
    StateList{kCmdGetLuckRotary, [](GameControl& c, const GMPlayer&) { return c.getLuckRotary(); }},
    StateList{kCmdGetRechargeInfor, [](GameControl& c, const GMPlayer&) { return c.getRechargeInfor(); }, false},
    StateList{kCmdGetFriendAward, [](GameControl& c, const GMPlayer&) { return c.getFriendAward(); }},
    // The free summon that the summon lesson makes, asked as the altar asks it, for the load to tell whether the lesson
    // is still to do: the heroes held tell nothing, since the server may give one by itself.
    StateList{kCmdRemainTime, [](GameControl& c, const GMPlayer&) { return c.getRemainTime(); }, true,
              [](const GameControl& c, const GMPlayer& p) {
                  return !c.isDataLoaded() && p.getGuideStep() == GuideManage::kGuideSummon;
              }},
};

bool isWanted(const StateList& list, const GameControl& control, const GMPlayer& record) {
    return !list.wanted || list.wanted(control, record);
}

bool isChained(uint32_t code) {
    return code == kCmdEnterPartServer || code == kCmdGetPlayerInfo || code == kCmdPlayerIdList;
}

}  // namespace

void GameControl::requestStateLists() {
    m_listsAwaited.clear();
    m_listRefused = false;
    // The day's counts come with the lists, which name their day and whose stories tell of the next turn.
    m_dayTurnsAt = 0;
    m_serverDay = 0;
    const GMPlayer& record = player();
    for (const StateList& list : kStateLists) {
        if (isWanted(list, *this, record)) m_listsAwaited.insert(list.code);
    }
    for (const StateList& list : kStateLists) {
        if (isWanted(list, *this, record)) list.fetch(*this, record);
    }
}

void GameControl::takeStateList(uint32_t code, uint32_t result) {
    const auto awaited = m_listsAwaited.find(code);
    if (awaited == m_listsAwaited.end()) return;
    m_listsAwaited.erase(awaited);
    const auto list = std::ranges::find(kStateLists, static_cast<CommandCode>(code), &StateList::code);
    m_listRefused |= result != kErrNone && list->needed;
}

bool GameControl::finishStateLists() {
    // A list missing would show as if the player owned nothing of it.
    if (!m_listsAwaited.empty() || m_listRefused) {
        reportLoadFailure();
        return false;
    }
    UnlockStatusManage::getUnlockStatusManage()->initData();
    return true;
}

bool GameControl::isResyncReply(uint32_t code) const {
    if (m_resync == Resync::kChain) return isChained(code);
    return m_resync == Resync::kLists && m_listsAwaited.contains(code);
}

void GameControl::announceResync() {
    const ResyncNotice notice{.unanswered = std::exchange(m_unanswered, {})};
    // Once, whichever screens asked them; a box's asker reads only the fetched state, not what the screens rebuild.
    offer_box::askOpenBoxesAgain();
    judgeRefusedEnd();
    if (offerToScreens(kNotifyResynced, kErrNone, &notice, Offer::kEveryScreen).has_value()) tellIfResentEndUnheld();
}

// A request whose reply went with the lost link may have been carried out all the same, so the state is fetched again
// as the load fetched it. The player record is overwritten in place, not renewed, since open screens read it; the
// tutorial's step is the controller's own and stays, told again to a server that lacks it, and so do the stack and the
// battle's state. Until every list has come the screens are not told, and the requests left unanswered are kept for
// the fetch that does succeed.
void GameControl::resyncAfterEntry(uint32_t code, uint32_t result) {
    if (m_resync == Resync::kLists) {
        if (DataWait::getDataWait()->getCmdSize() != 0) return;
        endResync();
        if (finishStateLists()) announceResync();
        return;
    }
    if (m_resync != Resync::kChain || !isChained(code)) return;

    if (result != kErrNone) {
        endResync();
        reportLoadFailure();
    } else if (code == kCmdEnterPartServer) {
        // An end still owed may never have reached the server. Before the record, which then holds what came of it.
        sendOfItsOwn([this] {
            sendOwedBattleEnd();
            getPlayerInfo();
        });
    } else if (code == kCmdGetPlayerInfo) {
        // A step of the tutorial reported into a dead link is told again; the server keeps the furthest one.
        if (player().getGuideStep() < m_guideStepReported) MainControl::postGuideStep(m_guideStepReported);
        sendOfItsOwn([this] { getPlayerIdList(); });
    } else {
        m_resync = Resync::kLists;
        sendOfItsOwn([this] { requestStateLists(); });
    }
}

// The activity stories take turns as the game's day turns, so the minutes that they stay as they are tell when it
// does. A turn awaited is never put off until the lists are fetched again: a reply that comes just after the server's
// day has turned already counts to the next one.
void GameControl::noteDayTurn() {
    IdList stories;
    progress().getActivityStoryIdList(stories);
    uint32_t minutes = 0;
    for (const uint32_t id : stories) {
        const ActivityStoryStatus* status = progress().getActivityStoryStatus(id);
        if (status && status->getRemainTime() > 0 && (minutes == 0 || status->getRemainTime() < minutes)) {
            minutes = status->getRemainTime();
        }
    }
    m_listsStraddle = false;
    m_listsDayEnds = 0;
    if (minutes == 0) return;
    const int64_t now = RZUtil::getSinceBootS();
    const int64_t turnsAt = now + minutes * kSecondsPerMinute;
    m_dayTurnsAt = m_dayTurnsAt == 0 ? turnsAt : std::min(m_dayTurnsAt, turnsAt);
    m_listsDayEnds = turnsAt;

    // The record asked for before the turn that these lists come after holds the day before's counts, so the turn is
    // due at once. The minutes are rounded up, so the turn found may lie up to one ahead; and a fetch is found to
    // straddle a turn once, so that a day of another length cannot make it fetch for ever.
    const int64_t turned = turnsAt - kSecondsPerDay;
    m_listsStraddle = m_recordAskedAt != 0 && m_recordAskedAt < turned && turned < now + kSecondsPerMinute;
    // Such a state is of no one day: its record holds the day before's counts and its lists the new day's.
    if (m_listsStraddle) m_serverDay = 0;
    if (m_listsStraddle && std::abs(turned - m_turnStraddled) > kSecondsPerMinute) {
        m_turnStraddled = turned;
        m_dayTurnsAt = now;
    }
}

// The day is the server's, as its sign-in calendar names it, so that a device's clock set on or back changes nothing.
// Its list comes after the record and the stories', so it names their day too, unless the stories' minutes show that
// the server's day may have turned in between, and their turn is then due.
void GameControl::noteServerDay() {
    const WelfareInformation& sign = *WelfareInformation::getInstance();
    const SignRes* month = ResPool::getSignResPool()->getRes(sign.getSignResId());
    const bool pastTheTurn = m_listsDayEnds != 0 && RZUtil::getSinceBootS() > m_listsDayEnds - kSecondsPerMinute;
    m_serverDay = month && !m_listsStraddle && !pastTheTurn ? nameDay(month->getMonth(), sign.getDayNow()) : 0;
}

// Once the day has turned, the day's counts (purchases, tasks, activity points, tries, sign-in, the wheel...) are the
// server's afresh; the state is fetched as after a retry, once the player has no request under way.
void GameControl::watchDayTurn() {
    if (m_dayTurnsAt == 0 || RZUtil::getSinceBootS() < m_dayTurnsAt || !mayFetchOfItsOwn()) return;
    m_dayTurnsAt = 0;
    fetchStateOfItsOwn();
}

// An answer awaited across a time away may say what time moves as of before it or after it: stamina with a gain added
// or a total given, a countdown that the game counts from when it reads it, the minutes to the day's turn. The state is
// fetched again as at the day's turn, whatever the request was, so that every screen takes the server's figures as it
// takes that fetch's: a purchase held for its box and an offer open are settled by it too, and the altar asks its
// timers again. So too when a screen has lost track of what the server holds.
void GameControl::watchTimeAway() {
    if ((MainControl::getTimeAwayAwaited() > 0 || m_stateInDoubt) && mayFetchOfItsOwn()) fetchStateOfItsOwn();
}

// Once the state has loaded and the player has no request under way, nor a fetch or a lost link.
bool GameControl::mayFetchOfItsOwn() const {
    return m_dataLoaded && m_resync == Resync::kNone && m_netPromptShown.empty() && getLayerCount() != 0 &&
           DataWait::getDataWait()->getCmdSize() == 0;
}

// Every fetch asks for all that a time away before it may have left of an unknown moment.
void GameControl::fetchStateOfItsOwn() {
    MainControl::forgetTimeAway();
    m_stateInDoubt = false;
    m_resync = Resync::kChain;
    sendOfItsOwn([this] { getPlayerInfo(); });
}

// A fetch's own work, decoding its lists, may stall a frame for seconds while its other requests are awaited. A time
// away no longer than that begins no other fetch, or on a device that stalls in every fetch one would follow another
// for ever; a longer one was the device's, and the answers awaited across it may be from before it.
void GameControl::endResync() {
    m_resync = Resync::kNone;
    if (MainControl::getTimeAwayAwaited() <= kFetchStallSeconds) MainControl::forgetTimeAway();
}

// Anything but a day that the server names, such as one on the device's clock that an earlier version stored, is
// unknown. A day a year later reads as the same.
GameControl::DayTurn GameControl::compareDays(int64_t before, int64_t now) {
    if (!isNamedDay(before) || !isNamedDay(now)) return DayTurn::kUnknown;
    return before == now ? DayTurn::kNone : DayTurn::kTurned;
}
