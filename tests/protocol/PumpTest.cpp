#include <random>

#include "model/Model.h"
#include "model/friend/FriendListManage.h"
#include "stage/base/Clock.h"
#include "tests/protocol/ProtocolFixture.h"

namespace {

class ReplyOrder : public ProtocolFixture {
protected:
    // The codes that are handled once this frame has arrived.
    Ids arrive(const std::string& frame) { return arriveTogether({frame}); }

    // The same for frames that arrive in one frame of the game, in this order.
    Ids arriveTogether(const std::vector<std::string>& frames) {
        m_notices.clear();
        for (const std::string& frame : frames) MainControl::insertReader(readerOf(wire(frame)));
        while (MainControl::flushReader()) {
        }
        Ids codes;
        for (const Notice& notice : m_notices) codes.push_back(notice.first);
        return codes;
    }
};

TEST_F(ReplyOrder, HoldsALaterReplyUntilTheEarlierOneArrives) {
    MainControl::getFragmentInfo();
    MainControl::getPageHeroInfo(1, 0);
    EXPECT_EQ(arrive("2003 0"), Ids{});
    EXPECT_EQ(arrive("3000 0 0"), Ids{3000});
    EXPECT_EQ(arrive("2005 0"), (Ids{2005, 2003}));
}

TEST_F(ReplyOrder, DropsPushesWhileLoadingAndLaterHoldsThemBehindRequestsInTheOrderTheyCame) {
    EXPECT_EQ(arrive("6056 0"), Ids{});
    MainControl::setEnableNotify(true);
    MainControl::getMallInfo();
    EXPECT_EQ(arrive("6056 0"), Ids{});
    EXPECT_EQ(arrive("5011 8"), Ids{});
    EXPECT_EQ(arrive("2025 0"), (Ids{2025, 6056, 5011}));
    EXPECT_EQ(arrive("4242 0"), Ids{});
}

// A friend who accepts the player and then drops him is no friend, whether the pushes wait behind a reply or are read
// ahead of the strangers' answer; one that came after that answer is read after it.
TEST_F(ReplyOrder, FriendshipPushesAreReadInTheOrderTheyCame) {
    const auto accepted = [](int userId) { return "5015 " + std::to_string(userId) + " 'n 9 0 0 13001000 1 0"; };
    const auto friends = [] { return FriendListManage::getManage()->getFriendCount(FriendInfo::kFriendTypeFriend); };
    MainControl::setEnableNotify(true);
    MainControl::getMallInfo();
    EXPECT_EQ(arriveTogether({accepted(7), "5011 7", "2025 0"}), (Ids{2025, 5015, 5011}));
    EXPECT_EQ(friends(), 0);

    MainControl::getOnlineStranger(5);
    EXPECT_EQ(arriveTogether({accepted(8), "5011 8", "5006 0 0", accepted(9), "5011 9", accepted(9)}),
              (Ids{5015, 5011, 5006, 5015, 5011, 5015}));
    EXPECT_EQ(friends(), 1);
    EXPECT_NE(FriendListManage::getManage()->getFriendById(FriendInfo::kFriendTypeFriend, 9), nullptr);
}

TEST_F(ReplyOrder, TwoRequestsOfOneCommandEachKeepTheirOwnArguments) {
    loadPlayer();
    MainControl::postHeroProtect(3, true);
    MainControl::postHeroProtect(4, true);
    MainControl::postHeroProtect(5, true);
    for (const char* reply : {"2034 0", "2034 13", "2034 0"}) arrive(reply);
    EXPECT_TRUE(hero(3)->isProtected());
    EXPECT_FALSE(hero(4)->isProtected());
    EXPECT_TRUE(hero(5)->isProtected());
}

class Stamina : public ProtocolFixture {
protected:
    void SetUp() override {
        ProtocolFixture::SetUp();
        stage::Clock::set(1'800'000'000);
        player().setMaxStrength(29000);
    }

    void TearDown() override {
        stage::Clock::reset();
        ProtocolFixture::TearDown();
    }

    // The count after frames that come the given seconds apart by the time since boot. Each frame's own time is a
    // sixtieth, as in the background, when no frame is drawn however long the time. The test's first frame begins the
    // run, so its count starts on a whole second.
    static int afterFrames(int before, const std::vector<double>& gaps) {
        player().setOriginalStrength(before);
        MainControl::update(kFrame);
        for (const double gap : gaps) {
            stage::Clock::advance(gap);
            MainControl::update(kFrame);
        }
        return countOf(kPropsStrength);
    }

    static constexpr float kFrame = 1.0f / 60;
};

TEST_F(Stamina, GrowsAUnitASecondUpToTheMaximumAndKeepsOnlyWholePointsAboveIt) {
    const std::vector<double> halfSeconds = {0.01, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
    for (const auto& [before, after] : {std::pair{100, 103}, {28998, 29000}, {29990, 29700}}) {
        EXPECT_EQ(afterFrames(before, halfSeconds), after) << before;
    }
}

TEST_F(Stamina, CatchesUpAtOnceOnTheFirstFrameAfterAnHourAway) {
    for (const auto& [before, after] : {std::pair{100, 3700}, {27000, 29000}, {29990, 29700}}) {
        EXPECT_EQ(afterFrames(before, {0.5, 3600}), after) << before;
    }
    player().setMaxStrength(29950);
    EXPECT_EQ(afterFrames(29990, {0.5, 3600}), 29950);
}

// What one hub's run counted towards a unit is no part of the next one's.
TEST_F(Stamina, ANewHubBeginsItsRunOnAWholeSecond) {
    EXPECT_EQ(afterFrames(100, {0.9}), 100);
    Model::destroy();
    Model::init();
    Model::getModel()->addListener(this);
    player().setMaxStrength(29000);
    EXPECT_EQ(afterFrames(100, {0.2}), 100);
}

TEST_F(Stamina, RunTimeFollowsTheTimeSinceBootNotTheFrames) {
    afterFrames(0, {});
    const float start = Model::getModel()->getRunTick();
    for (int frame = 0; frame < 600; ++frame) MainControl::update(0.5f);
    EXPECT_EQ(Model::getModel()->getRunTick(), start);
    afterFrames(0, {3600, 0.25});
    EXPECT_NEAR(Model::getModel()->getRunTick(), start + 3600.25, 0.01);
}

// A device's clock set on or back is no time passing.
TEST_F(Stamina, TheDevicesClockSetOnOrBackMovesNeitherStaminaNorTheRunTime) {
    afterFrames(100, {0.5});
    const float start = Model::getModel()->getRunTick();
    for (const double shift : {3600.0, -7200.0}) {
        stage::Clock::shift(shift);
        MainControl::update(kFrame);
        EXPECT_EQ(countOf(kPropsStrength), 100) << shift;
        EXPECT_EQ(Model::getModel()->getRunTick(), start) << shift;
    }
}

// The answer of any request awaited across a time away, even one of a few minutes, may say what time moves as of
// before it or after it; a time away with nothing awaited, and frames that are only many, cast no doubt.
TEST_F(Stamina, ATimeAwayWhileAnyAnswerIsAwaitedLeavesTheStateOfAnUnknownMoment) {
    const std::vector<double> anHour = {3600};
    const std::vector<double> twoMinutes = {120};
    const std::vector<double> slowFrames(600, 1.0 / 60);
    const struct {
        int (*send)();
        const std::vector<double>& gaps;
        bool doubted;
    } cases[] = {
        {[] { return MainControl::postBattleEnd(1, 1, 3, {}, {}); }, anHour, true},
        {[] { return MainControl::getPropsInfo(1, 0); }, anHour, true},
        {[] { return MainControl::getPageHeroInfo(1, 0); }, anHour, true},
        {[] { return MainControl::getRemainTime(); }, twoMinutes, true},
        {[] { return MainControl::getLuckRotary(); }, twoMinutes, true},
        {[] { return MainControl::getActivityStoryStatus(); }, twoMinutes, true},
        {[] { return MainControl::postBattleEnd(1, 1, 3, {}, {}); }, slowFrames, false},
        {[] { return 0; }, anHour, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        MainControl::clearSendBuffer();
        cases[i].send();
        afterFrames(100, cases[i].gaps);
        EXPECT_EQ(MainControl::getTimeAwayAwaited() > 0, cases[i].doubted) << i;
    }

    // Answered, the request leaves the doubt until the state is fetched again.
    MainControl::clearSendBuffer();
    MainControl::getPropsInfo(1, 0);
    afterFrames(100, anHour);
    MainControl::insertReader(readerOf(wire("2021 0 0")));
    while (MainControl::flushReader()) {
    }
    afterFrames(100, {0.5});
    EXPECT_TRUE(MainControl::allCmdComplete());
    EXPECT_GT(MainControl::getTimeAwayAwaited(), 0);
    MainControl::forgetTimeAway();
    afterFrames(100, anHour);
    EXPECT_EQ(MainControl::getTimeAwayAwaited(), 0);
}

using HostileFrames = ProtocolFixture;

Ids everyCode() {
    Ids codes;
    for (const auto& [first, last] :
         {std::pair{2000, 2052}, {3000, 3011}, {4010, 4020}, {5001, 5021}, {6001, 6056}, {10001, 10007}}) {
        for (int code = first; code <= last; ++code) codes.push_back(code);
    }
    return codes;
}

TEST_F(HostileFrames, NeitherCrashNorHangTheGame) {
    const std::vector<std::string> fields = {
        "0", "1", "3", "h7", "'a", "4294967295", "2147483648", "13001000", "41000003", heroRecord(7), pieceRecord(21)};
    std::mt19937 random(1);
    loadPlayer();
    for (int round = 0; round < 30; ++round) {
        for (const uint32_t code : everyCode()) {
            std::string frame = "0";
            for (size_t count = random() % 24; count > 0; --count) frame += " " + fields[random() % fields.size()];
            Bytes bytes = wire(frame);
            bytes.resize(bytes.size() - random() % 4);
            MainControl::handleRespone(code, readerOf(bytes));
        }
        stage::drainAutoreleasePool();
    }
    answer(6002, "0 4294967295");
    EXPECT_EQ(SystemMailManage::getManage()->getMailCount(), 0);
}

TEST_F(HostileFrames, AreIgnoredOutsideTheGameScene) {
    HeroPool::destroy();
    FriendManage::destroy();
    EXPECT_EQ(answer(5007, "0 1  5 1 'x" + heroRecord(1) + "0"), 0);
    EXPECT_TRUE(m_notices.empty());
}

}  // namespace
