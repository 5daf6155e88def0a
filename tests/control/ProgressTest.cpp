/*
 * Plays the server's replies against the client's stored progress and checks what the client then
 * records or decides. The fixture's helpers fill the shared status objects first and announce a
 * command after, so the code that handles a reply works from whatever those objects hold at that
 * moment. Battles and sweeps feed stars, opened stories, tries and mission counts; the player's
 * level feeds the unlocks; the tutorial step is worked out from several of these together. The
 * state sits behind singletons such as StatusManage and ResPool, so later steps of a test build on
 * its earlier ones and can't be reordered freely.
 */
#include "config/story/StoryRes.h"
#include "config/story/StoryResCfg.h"
#include "config/welfare/SignRes.h"
#include "model/ModelNotifyId.h"
#include "model/battle/BattleStatus.h"
#include "model/battle/SweepStatus.h"
#include "model/mission/MissionStatus.h"
#include "model/story/ActivityStoryStatus.h"
#include "model/welfare/CallRefrerInfo.h"
#include "model/welfare/WelfareInformation.h"
#include "stage/base/Clock.h"
#include "tests/support/GameFixture.h"
#include "ui/story/list/ScriptList.h"

namespace {

class Progress : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        finishLoad();
    }
    // The clock is static, so a time that one test sets or moves would carry over into the next
    // without this reset.
    void TearDown() override {
        stage::Clock::reset();
        GameFixture::TearDown();
    }

    static StatusManage& status() { return *StatusManage::getStatusManage(); }
    // The index counts from 0, so the last normal story is at getNormalStoryCount() - 1.
    static uint32_t normal(uint32_t index) { return ResPool::getStoryResCfg()->getNormalStoryId(index); }
    static uint32_t expert(uint32_t index) { return ResPool::getStoryResCfg()->getExpertStoryId(index); }
    static const Ids& sections(uint32_t story) { return ResPool::getStoryResPool()->getRes(story)->getSectionList(); }

    // The battle's fields must be set before the announcement, which carries nothing but the
    // command and the result. With an error as result the status still describes a win, so a test
    // can show that the reply's code decides and not the status.
    static void win(uint32_t story, uint32_t section, uint32_t stars = 3, uint32_t result = kErrNone) {
        BattleStatus& battle = *status().getBattleStatus();
        battle.setStoryId(story);
        battle.setSectionId(section);
        battle.setIsWin(true);
        battle.setPassStar(stars);
        announce(kCmdBattleEnd, result);
    }
    // Winning the last section is enough to finish a story; the sections before it may be
    // unplayed.
    static void finish(uint32_t story) { win(story, sections(story).back()); }

    // Sweeps the first section, whereas finish() wins the last.
    static void sweep(uint32_t story, uint32_t count) {
        status().getSweepStatus()->setStoryId(story);
        status().getSweepStatus()->setSectionId(sections(story).front());
        status().getSweepStatus()->setSweepCount(count);
        announce(kCmdSweepEnd);
    }

    // A mission of its own, far from its target.
    static const MissionStatus& addMission(MissionRes::TargetType target) {
        // The id follows from the target, so missions for different targets can stand side by side
        // in one test.
        const uint32_t id = 900 + target;
        ResPool::getMissionResPool()->addRes(
            std::make_unique<MissionRes>(MissionRes::Row{.id = id, .targetType = target, .progress = 100}));
        const auto mission = stage::makeRef<MissionStatus>();
        mission->setResId(id);
        MissionManage::getManage()->insertMission(MissionRes::kMissionDaily, mission);
        // The caller's reference outlives the local handle, so it is good only while the manager
        // holds the mission.
        return *mission;
    }
};

// Of 2, 1 and a refused 3 stars, 2 must remain: the weaker win doesn't lower the record and the
// refused one doesn't raise it. The story's total is also 2, as no other section was won, and the
// story count stays at 1 because the last section is still open.
TEST_F(Progress, ASectionKeepsItsBestStarsAndIgnoresARefusedWin) {
    const uint32_t section = sections(normal(0)).front();
    win(normal(0), section, 2);
    win(normal(0), section, 1);
    win(normal(0), section, 3, kErrBadBattleResult);
    EXPECT_EQ(status().getNormalSectionStar(section), 2u);
    EXPECT_EQ(status().getNormalStoryStatus(normal(0))->getPassStar(), 2u);
    EXPECT_EQ(status().getNormalStoryCount(), 1);
}

// The second finish of story 0 must not open story 2, so the count is 2 and not 3.
TEST_F(Progress, OnlyTheNewestStoryOpensTheNext) {
    finish(normal(0));
    finish(normal(0));
    EXPECT_EQ(status().getNormalStoryCount(), 2);
    // A newly opened story gets a status for each of its sections at once, before any is played.
    for (const uint32_t section : sections(normal(1))) EXPECT_NE(status().getNormalSectionStatus(section), nullptr);

    // Story 0 is already finished, so the loop starts at 1. Finishing the last story has nothing
    // left to open, and the count ends at the number of configured stories.
    const uint32_t all = ResPool::getStoryResCfg()->getNormalStoryCount();
    for (uint32_t i = 1; i < all; ++i) finish(normal(i));
    EXPECT_EQ(status().getNormalStoryCount(), static_cast<int>(all));
}

// Two normal stories are finished first, and finishing expert story 1 then adds no third expert
// story.
TEST_F(Progress, ExpertStoriesStayBehindTheNormalOnesAndSpendTries) {
    finish(normal(0));
    finish(normal(1));
    finish(expert(0));
    finish(expert(1));
    EXPECT_EQ(status().getExpertStoryCount(), 2);

    // One win leaves 2 tries. The sweep of 5 asks for more than that and must stop at 0, since the
    // count is unsigned and would wrap to a huge number below it.
    const uint32_t section = sections(expert(1)).front();
    win(expert(1), section);
    EXPECT_EQ(status().getExpertSectionStatus(section)->getRemainTimes(), 2u);
    sweep(expert(1), 5);
    EXPECT_EQ(status().getExpertSectionStatus(section)->getRemainTimes(), 0u);
}

// Only stars raised, a try or a free sweep taken tell of an end held; across the server's turn of the day, whatever the
// new day's counts lack. Stars short of a win's tell of one not held, and so does a count untaken within the day. A
// record that the turn alone could explain, or one of an unknown day that shows nothing taken, or of a section missing
// from the lists, tells neither.
TEST_F(Progress, TheSectionsRecordTellsWhetherTheServerHoldsAnEnd) {
    using enum GameControl::HeldEnd;
    stage::Clock::set(1'800'000'000);
    ActivityStoryStatus story;
    story.setResId(1);
    // Counted in minutes: the advance of 31 * 60 seconds at the end of the test is meant to
    // outlast these 30.
    story.setRemainTime(30);
    status().setActivityStoryStatus(story);
    // Comes before the sign-in lists, as a list that arrives after these minutes have run out
    // gives day 0.
    announce(kCmdGetActivityStoryStatus);
    const uint32_t section = sections(normal(0)).front();
    // The day is the one that the server's sign-in list names.
    const auto dayNamed = [&](uint32_t dayNow) {
        // The day can't be read directly, so the lambda announces a list and takes the day from a
        // section's record. The story and section serve just as carriers here.
        WelfareInformation::getInstance()->setSignResId(ResPool::getSignResPool()->getAll().front()->getResId());
        WelfareInformation::getInstance()->setDayNow(dayNow);
        announce(kCmdGetSignInfor);
        return control().readSectionRecord(normal(0), section).serverDay;
    };
    // The order matters: the day named last stays current while the cases run, so 15 has to follow
    // 14.
    const int64_t dayBefore = dayNamed(14);
    const int64_t today = dayNamed(15);
    // A day of 0 stands for an unknown one. If either day were 0, or both were equal, the cases
    // for the same day, the day before and an unknown day would no longer differ.
    ASSERT_NE(today, 0);
    ASSERT_NE(dayBefore, 0);
    ASSERT_NE(dayBefore, today);
    // A day that an earlier version kept, on the device's clock.
    const int64_t deviceDay = 1'800'000'000;
    // The full number of expert tries in a day. The cases subtract up to 2 from it without a sign,
    // so it must be at least 2.
    const uint32_t all = ResPool::getStoryResCfg()->getExpertStoryMaxNumber();

    enum Kind { kWin, kExpertWin, kSweep, kExpertSweep };
    // The record kept from before the end, what the server lists afterwards, and the verdict
    // expected from comparing the two.
    struct Case {
        Kind kind;
        SectionRecord before;
        SectionRecord now;  // its day is today's
        GameControl::HeldEnd held;
    };
    // Within one day, 3 free sweeps used growing to 5 proves a sweep held, and an unchanged count
    // with 2 left disproves it; with none left beforehand, an unchanged count proves nothing.
    // After a turn of the day the comparison is with a fresh day instead: 5 used and now 1 is
    // held, since a new day starts from 0, while 5 used and now 0 stays untold. A drop in tries
    // from all - 1 to all - 2 counts even with the day unknown, because a turn refills tries and
    // doesn't take them.
    const Case cases[] = {
        {kWin, {.stars = 0, .serverDay = today}, {.stars = 3}, kHeld},
        {kWin, {.stars = 0, .serverDay = today}, {.stars = 0}, kNotHeld},
        {kWin, {.stars = 3, .serverDay = today}, {.stars = 3}, kUntold},
        {kExpertWin, {.stars = 3, .triesLeft = all, .serverDay = today}, {.stars = 3, .triesLeft = all - 1}, kHeld},
        {kExpertWin,
         {.stars = 3, .triesLeft = all - 1, .serverDay = today},
         {.stars = 3, .triesLeft = all - 1},
         kNotHeld},
        {kExpertWin, {.stars = 3, .triesLeft = all, .serverDay = today}, {.stars = 3, .triesLeft = all}, kNotHeld},
        // The day turned during the battle: the try that the new day lacks is its.
        {kExpertWin,
         {.stars = 3, .triesLeft = all - 1, .serverDay = dayBefore},
         {.stars = 3, .triesLeft = all - 1},
         kHeld},
        {kExpertWin,
         {.stars = 3, .triesLeft = all - 1, .serverDay = dayBefore},
         {.stars = 3, .triesLeft = all},
         kUntold},
        {kExpertWin,
         {.stars = 1, .triesLeft = all - 1, .serverDay = dayBefore},
         {.stars = 1, .triesLeft = all},
         kNotHeld},
        {kExpertWin, {.stars = 3, .triesLeft = all - 1}, {.stars = 3, .triesLeft = all - 1}, kUntold},
        {kExpertWin,
         {.stars = 3, .triesLeft = all - 1, .serverDay = deviceDay},
         {.stars = 3, .triesLeft = all},
         kUntold},
        {kExpertWin, {.stars = 3, .triesLeft = all - 1}, {.stars = 3, .triesLeft = all - 2}, kHeld},
        {kSweep,
         {.stars = 3, .freeSweepsLeft = 2, .freeSweepsUsed = 3, .serverDay = today},
         {.stars = 3, .freeSweepsUsed = 5},
         kHeld},
        {kSweep,
         {.stars = 3, .freeSweepsLeft = 2, .freeSweepsUsed = 3, .serverDay = today},
         {.stars = 3, .freeSweepsLeft = 2, .freeSweepsUsed = 3},
         kNotHeld},
        {kSweep, {.stars = 3, .freeSweepsUsed = 5, .serverDay = today}, {.stars = 3, .freeSweepsUsed = 5}, kUntold},
        {kSweep, {.stars = 3, .freeSweepsLeft = 2, .freeSweepsUsed = 3}, {.stars = 3, .freeSweepsUsed = 5}, kHeld},
        {kSweep, {.stars = 3, .freeSweepsUsed = 5, .serverDay = dayBefore}, {.stars = 3, .freeSweepsUsed = 1}, kHeld},
        {kSweep, {.stars = 3, .freeSweepsUsed = 5, .serverDay = dayBefore}, {.stars = 3, .freeSweepsLeft = 5}, kUntold},
        {kExpertSweep, {.stars = 3, .triesLeft = 2, .serverDay = today}, {.stars = 3, .triesLeft = 0}, kHeld},
        {kExpertSweep, {.stars = 3, .triesLeft = 2, .serverDay = today}, {.stars = 3, .triesLeft = 2}, kNotHeld},
        {kExpertSweep, {.stars = 3, .triesLeft = 1, .serverDay = dayBefore}, {.stars = 3, .triesLeft = 2}, kHeld},
    };
    for (const Case& c : cases) {
        const bool isExpert = c.kind == kExpertWin || c.kind == kExpertSweep;
        const uint32_t storyId = isExpert ? expert(0) : normal(0);
        // One record type serves both lists, and the same section id is used throughout, so each
        // case replaces what the last one stored in its list. This also lets a case with 0 stars
        // follow one with 3.
        ExpertSectionStatus record;
        record.setResId(section);
        record.setStoryId(storyId);
        record.setPassStar(c.now.stars);
        record.setRemainTimes(c.now.triesLeft);
        if (isExpert) status().setExpertSectionStatus(record);
        if (!isExpert) status().setNormalSectionStatus(record);
        // The player keeps a maximum and a remainder, so the sweeps used are their difference: 0
        // left and 5 used become a maximum of 5 with 0 remaining.
        player().setMaxRemainSweep(c.now.freeSweepsLeft + c.now.freeSweepsUsed);
        player().setRemainSweep(c.now.freeSweepsLeft);
        const bool isSweep = c.kind == kSweep || c.kind == kExpertSweep;
        const GameControl::SectionEnd end{.storyId = storyId, .sectionId = section, .stars = 3, .isSweep = isSweep};
        // Just the earlier record is passed in; the present one is read from the lists and the
        // player filled above.
        EXPECT_EQ(control().judgeEnd(end, c.before), c.held)
            << &c - cases << ": " << c.before.stars << "/" << c.before.triesLeft << "/" << c.before.freeSweepsUsed;
    }
    // Gone from the lists, it reads as no tries left, which tells nothing.
    const GameControl::SectionEnd gone{.storyId = expert(0), .sectionId = section + 1, .stars = 3};
    // Taken as a real count, the fall from all - 1 tries to 0 within the day would look like a
    // held end.
    EXPECT_EQ(control().judgeEnd(gone, {.stars = 3, .triesLeft = all - 1, .serverDay = today}), kUntold);

    // The device's clock set on between the stories and the sign-in list moves neither day.
    stage::Clock::shift(24 * 60 * 60);
    // A shift of a whole day would change the result if the day were taken from the device's
    // clock.
    EXPECT_EQ(dayNamed(15), today);
    // A sign-in list that comes once the stories' minutes have run out may be of the next day, its record not.
    stage::Clock::advance(31 * 60);
    // The list names day 15 as before, but 31 minutes exceed the stories' 30, so the day is
    // reported as unknown.
    EXPECT_EQ(dayNamed(15), 0);
}

TEST_F(Progress, MissionsCountWhatSuccessfulRepliesProve) {
    const uint32_t ten = 10;
    // Both purchases are sent before either is answered. The replies settle them in order: the
    // refusal discards the 9 and the success counts the 3, so a mix-up would show as 9 or 12.
    const auto buyThree = [] {
        control().buyProps(53000000, 0, 9);
        control().buyProps(53000000, 0, 3);
        const NewItemIdList noItems;
        announce(kCmdBuyProps, kErrDiamondShort, &noItems);
        announce(kCmdBuyProps, kErrNone, &noItems);
    };
    struct Case {
        MissionRes::TargetType target;
        std::function<void()> act;
        uint32_t count;
    };
    // The sweep of 500 stops at 100, the mission's target. The level mission reads 1 after five
    // runs, so it doesn't add up battles. The zeros show that a refused reply or a different kind
    // of summon, purchase or battle leaves a mission alone.
    const Case cases[] = {
        {MissionRes::kTargetHeroUpgrade, [] { announce(kCmdHeroUpgrade); }, 1},
        {MissionRes::kTargetHeroEvolve, [] { announce(kCmdHeroEvolve, kErrSoulShort); }, 0},
        {MissionRes::kTargetFriendSummon, [&] { announce(kNotifySummonFriend, 0, &ten); }, 10},
        {MissionRes::kTargetRareSummon, [&] { announce(kNotifySummonPray, 0, &ten); }, 0},
        {MissionRes::kTargetSendStrength, [&] { announce(kCmdSendStrength, 0, &ten); }, 10},
        {MissionRes::kTargetBuyProps, buyThree, 3},
        {MissionRes::kTargetBuyStrength, buyThree, 0},
        {MissionRes::kTargetNormalBattle, [] { finish(normal(0)); }, 1},
        {MissionRes::kTargetExpertBattle, [] { sweep(expert(0), 500); }, 100},
        {MissionRes::kTargetActivityBattle, [] { sweep(normal(0), 5); }, 0},
        {MissionRes::kTargetPlayerLevel, [] { sweep(normal(0), 5); }, 1},
    };
    // The mission is added before its action and checked right after, so what earlier cases did is
    // not in its count.
    for (const auto& [target, act, count] : cases) {
        const MissionStatus& mission = addMission(target);
        act();
        EXPECT_EQ(mission.getCount(), count) << "target " << target;
    }
}

// The level jumps to 16 in one step, and functions from the levels passed on the way must open
// too, while one that needs more stays shut. The unknown id 99 reads as locked with an empty
// description.
TEST_F(Progress, EveryLevelGainedOpensItsFunctions) {
    EXPECT_EQ(control().flushReachedUnlocks(), UnlockFunctionRes::kFunctionNone);
    player().setPlayerLv(16);
    EXPECT_NE(control().flushReachedUnlocks(), UnlockFunctionRes::kFunctionNone);
    EXPECT_TRUE(control().getIsUnlock(UnlockFunctionRes::kFunctionSkillUpgrade));
    EXPECT_TRUE(control().getIsUnlock(UnlockFunctionRes::kFunctionRefinery));
    EXPECT_FALSE(control().getIsUnlock(UnlockFunctionRes::kFunctionEquForge));
    EXPECT_GT(waitCount(), 0u) << "the friends are fetched as they open";
    EXPECT_FALSE(control().getIsUnlock(99));
    EXPECT_EQ(control().getUnlockDes(99), "");
}

TEST_F(Progress, TheTutorialResumesFromWhatTheServerHolds) {
    // Stores a step as the server's, runs the end of loading as a login would, and returns the
    // step the tutorial picks from it.
    const auto resumesAt = [](uint32_t step) {
        player().setGuideStep(step);
        control().dataReceiveFinish();
        return control().getCurStep();
    };
    const auto tellFreeRareSummons = [](uint32_t count) {
        CallRefrerInfo timers;
        timers.setRareFreeCall(count);
        announce(kCmdRemainTime, kErrNone, &timers);
    };
    // One free rare summon left means that the summon lesson is still to be done, so step 1 stays
    // at 1.
    tellFreeRareSummons(1);
    EXPECT_EQ(resumesAt(1), 1);
    EXPECT_EQ(resumesAt(2), 2);
    EXPECT_EQ(resumesAt(4), 3);
    EXPECT_EQ(resumesAt(5), 3) << "the growth lesson's card comes with the first win";
    EXPECT_EQ(resumesAt(6), 6);

    addHero(2);
    player().setMasterHeroList({kCaptain, 2});
    control().getHero(kCaptain)->setLv(10);
    EXPECT_EQ(resumesAt(1), 1) << "a hero more tells nothing of the free summon";
    // With the free summon spent, the same step 1 moves on to 2, and 2 to 3.
    tellFreeRareSummons(0);
    EXPECT_EQ(resumesAt(1), 2);
    EXPECT_EQ(resumesAt(2), 3);
    EXPECT_EQ(resumesAt(3), 3);
    EXPECT_EQ(resumesAt(4), 3) << "nor of the first win";
    NormalSectionStatus won;
    won.setResId(ScriptList::kFirstSectionId);
    won.setPassStar(3);
    status().setNormalSectionStatus(won);
    // The reports of the story lesson's step and of the praise go with no answer awaited.
    for (const uint32_t step : {3, 4, 5}) EXPECT_EQ(resumesAt(step), 6) << step;
    // After the first win the captain's level decides: at 1 the growth lesson at step 5 is still
    // due, at 10 it is done and the tutorial goes on at 6.
    control().getHero(kCaptain)->setLv(1);
    for (const uint32_t step : {3, 4, 5}) EXPECT_EQ(resumesAt(step), 5) << step;
    control().getHero(kCaptain)->setLv(10);

    // The captain's quality does the same for step 6, which counts as done once it is blue.
    control().getHero(kCaptain)->setQuality(kQualityBlue);
    EXPECT_EQ(resumesAt(6), 7);
    EXPECT_FALSE(control().getkDebug());
}

TEST_F(Progress, TheTutorialBattleLendsFiveHeroesOrIsSkipped) {
    // A return of 0 means that the battle was set up. Its five heroes are split into three
    // fighting and two on the bench, and even the benched ones can be found through getHero().
    ASSERT_EQ(control().createGuideBattleStatus(), 0);
    uint32_t lineup = 0;
    Ids team;
    Ids bench;
    status().getBattleStatus()->getFightStatus(lineup, team, bench);
    ASSERT_EQ(team.size(), 3u);
    ASSERT_EQ(bench.size(), 2u);
    EXPECT_NE(control().getHero(bench.back()), nullptr);
    EXPECT_EQ(HeroIdCfg::getHeroIdType(team.front()), HeroIdCfg::kHeroIdGuide);

    // Without its story the tutorial battle can't be built, so the saved step falls through to 1
    // instead of stalling. The removal comes last because the first half needs that story.
    ResPool::getStoryResPool()->deleteRes(ResPool::getStoryResCfg()->getGuideStoryId());
    player().setGuideStep(GuideManage::kGuideBattle);
    control().dataReceiveFinish();
    EXPECT_EQ(control().getCurStep(), 1);
}

}  // namespace
