/*
 * Checks how received mail, notices and missions are listed, rotated, capped and dropped, and what
 * clearing the welfare record leaves behind. The helpers build one item, fill it through setters
 * and hand it to a manager reached through its static getter; the tests then read the result back
 * by index or id. Game time moves through Model's run tick, and resource rows are put into ResPool
 * before the items that refer to them are received.
 */
#include <gtest/gtest.h>

#include "config/ResPool.h"
#include "config/mission/MissionRes.h"
#include "config/welfare/SignRes.h"
#include "model/Model.h"
#include "model/mail/SystemMail.h"
#include "model/mail/SystemMailManage.h"
#include "model/mission/MissionManage.h"
#include "model/mission/MissionStatus.h"
#include "model/notice/NoticeInfo.h"
#include "model/notice/NoticeManage.h"
#include "model/welfare/WelfareInformation.h"
#include "tests/model/SmallGame.h"

namespace {

// The accessors fetch the manager anew on each call and dereference it at once, so a helper may
// run only while the managers exist.
class Inbox : public SmallGame {
protected:
    static SystemMailManage& box() { return *SystemMailManage::getManage(); }
    static NoticeManage& notices() { return *NoticeManage::getManage(); }
    static MissionManage& missions() { return *MissionManage::getManage(); }

    static void receiveMail(uint32_t id, uint32_t sentAt, uint32_t minutesLeft,
                            uint32_t status = SystemMail::kMailUnread) {
        const auto mail = stage::makeRef<SystemMail>();
        mail->setMailId(id);
        mail->setServerRecMinute(sentAt);
        mail->setRemainMinute(minutesLeft);
        mail->setStatus(status);
        box().addMail(mail);
    }

    static void receiveNotice(uint32_t id, uint32_t second) {
        const auto notice = stage::makeRef<NoticeInfo>();
        notice->setNoticeId(id);
        notice->setRecTick(second);
        notices().insertNotice(NoticeManage::kNoticeAction, notice);
    }

    // 0 when there is none.
    static uint32_t nextNotice() {
        // The return value is dropped and the current notice is read back instead, so a test sees
        // what would be shown. Each call moves the rotation on by one, which makes the order and
        // number of calls part of the result.
        notices().nextPlayNotice(NoticeManage::kNoticeAction);
        const NoticeInfo* notice = notices().getPlayNotice(NoticeManage::kNoticeAction);
        return notice ? notice->getNoticeId() : 0;
    }

    static void receiveMission(uint32_t id, uint32_t count = 0) {
        const auto mission = stage::makeRef<MissionStatus>();
        mission->setResId(id);
        mission->setCount(count);
        missions().insertMission(MissionRes::kMissionNormal, mission);
    }

    static IdList missionIds() {
        return collect(missions().getMissionCount(MissionRes::kMissionNormal),
                       [](int i) { return missions().getMission(MissionRes::kMissionNormal, i)->getResId(); });
    }
};

// Mail sorts by rising receive minute: 2 came at minute 50, then 1 and 3 share minute 100 and stay
// in the order 1, 3. An index of -1 yields null, and deleting the unknown id 9 changes nothing, so
// one deletion out of three mails leaves 2.
TEST_F(Inbox, MailIsListedOldestFirst) {
    receiveMail(1, 100, 1);
    receiveMail(2, 50, 1);
    receiveMail(3, 100, 1);
    EXPECT_EQ(collect(3, [](int i) { return box().getMail(i)->getMailIld(); }), (IdList{2, 1, 3}));
    EXPECT_EQ(box().getMail(-1), nullptr);
    box().deleteMail(1);
    box().deleteMail(9);
    EXPECT_EQ(box().getMailCount(), 2);
}

// Of 33 mails 30 stay. Mail 32 goes although it has the most time left, because it is done; 33
// goes with just 10 minutes left; among the 31 equals with 5000 minutes the oldest, 1, goes. That
// leaves 2 to 31, with their remaining minutes untouched.
TEST_F(Inbox, AnOverfullBoxDropsTheMailClosestToExpiry) {
    for (uint32_t id = 1; id <= 31; ++id) receiveMail(id, id, 5000);
    receiveMail(32, 32, 9000, SystemMail::kMailDone);
    receiveMail(33, 33, 10);
    box().freshMail();
    ASSERT_EQ(box().getMailCount(), 30);
    EXPECT_EQ(box().getMail(0)->getMailIld(), 2u);
    EXPECT_EQ(box().getMail(29)->getMailIld(), 31u);
    EXPECT_EQ(box().getMail(29)->getRemainMinute(), 5000u);
}

// An age of exactly kNoticeSeconds still plays, so notice 7, stamped 100, takes part in the first
// rotation. One more tick drops it and the next three steps give 8, 9, 8; ten further ticks drop 8
// and 9, which were stamped 10 later.
TEST_F(Inbox, NoticesRotateUntilTheyExpire) {
    Model::getModel()->addRunTick(100 + kNoticeSeconds);
    receiveNotice(7, 100);
    receiveNotice(8, 110);
    receiveNotice(9, 110);
    EXPECT_EQ(notices().getPlayNotice(NoticeManage::kNoticeAction)->getNoticeId(), 7u);
    EXPECT_EQ(collect(3, [](int) { return nextNotice(); }), (IdList{8, 9, 7}));
    Model::getModel()->addRunTick(1);
    EXPECT_EQ(collect(3, [](int) { return nextNotice(); }), (IdList{8, 9, 8}));
    Model::getModel()->addRunTick(10);
    EXPECT_EQ(nextNotice(), 0u);
    EXPECT_FALSE(notices().nextPlayNotice(NoticeManage::kNoticeTypeCount));
}

// Ids 1 to 4 get the sequence numbers 3, 5, 1 and 5, which gives 2, 4, 1, 3, with equal numbers in
// order of arrival. Mission 99 has no resource row and goes last.
TEST_F(Inbox, MissionsAreListedOnceByFallingSequenceNumber) {
    for (uint32_t id = 0; const uint32_t seqNum : {3, 5, 1, 5}) {
        add(ResPool::getMissionResPool(), {.id = ++id, .seqNum = seqNum});
        receiveMission(id);
    }
    receiveMission(99);
    EXPECT_EQ(missionIds(), (IdList{2, 4, 1, 3, 99}));
    // The status handed in is the very object already listed. It must survive its own replacement,
    // and it re-enters behind its equal, so 2, 4 becomes 4, 2 with no second entry.
    missions().insertMission(MissionRes::kMissionNormal, missions().getMissionById(MissionRes::kMissionNormal, 2));
    EXPECT_EQ(missionIds(), (IdList{4, 2, 1, 3, 99}));
    EXPECT_EQ(missions().getMissionType(3), MissionRes::kMissionNormal);
    EXPECT_EQ(missions().getMissionType(77), MissionManage::kMissionTypeCount);
    EXPECT_EQ(missions().getMissionCount(MissionRes::MissionType(5)), 0);
}

// All three missions arrive with a count of 12. Mission 1 is held at its target of 10, mission 2
// sets no target and keeps 12, and mission 3 has no row, so a search by target type does not find
// it.
TEST_F(Inbox, MissionProgressStopsAtItsTarget) {
    add(ResPool::getMissionResPool(), {.id = 1, .targetType = MissionRes::kTargetHeroEvolve, .progress = 10});
    add(ResPool::getMissionResPool(), {.id = 2, .targetType = MissionRes::kTargetHeroEvolve});
    for (const uint32_t id : {1, 2, 3}) receiveMission(id, 12);
    const auto found = missions().getMissionStatus(MissionRes::kTargetHeroEvolve);
    EXPECT_EQ(collect(static_cast<int>(found.size()), [&](int i) { return found[i]->getCount(); }), (IdList{10, 12}));
    EXPECT_FALSE(missions().readMission(MissionRes::kMissionNormal, 1));
    // The search returns the stored objects, not copies: finishing found[0] is what lets
    // readMission succeed for mission 1, which it refused a moment before.
    found[0]->setStatus(MissionStatus::kMissionFinished);
    EXPECT_TRUE(missions().readMission(MissionRes::kMissionNormal, 1));
}

TEST_F(Inbox, ANewPrizeWheelLeavesTheSignInAlone) {
    add(ResPool::getSignResPool(), {.id = 51001, .day = 30});
    WelfareInformation& welfare = *WelfareInformation::getInstance();
    welfare.setSignResId(51001);
    welfare.setCumuFlag(0);
    welfare.changeCumuFlag(0, 1);
    welfare.changeCumuFlag(1, 1);
    welfare.setFreeCount(2);
    // The free count falls to 0, while the flag list still reads {1} and the receive days still
    // end at 30, the day in the sign row.
    welfare.clear();
    EXPECT_EQ(welfare.getFreeCount(), 0u);
    EXPECT_EQ(welfare.getCumuFlags(), IdList{1});
    EXPECT_EQ(welfare.getReceiveDay(), (IdList{5, 10, 15, 20, 30}));
}

}  // namespace
