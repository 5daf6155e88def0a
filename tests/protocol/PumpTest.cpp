#include <random>

#include "config/story/StoryResCfg.h"
#include "model/battle/BattleStatus.h"
#include "model/friend/Friend.h"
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

TEST_F(ReplyOrder, DropsPushesWhileLoadingAndLaterHoldsThemBehindRequests) {
    EXPECT_EQ(arrive("6056 0"), Ids{});
    MainControl::setEnableNotify(true);
    MainControl::getMallInfo();
    EXPECT_EQ(arrive("6056 0"), Ids{});
    EXPECT_EQ(arrive("5011 8"), Ids{});
    EXPECT_EQ(arrive("2025 0"), (Ids{2025, 5011, 6056}));
    EXPECT_EQ(arrive("4242 0"), Ids{});
}

// A push that the server sent before it carried out the start waits behind the start's answer, yet the assist is
// judged as the server lent him: by the pushes that came before the answer, and by none that came after it.
TEST_F(ReplyOrder, AStartJudgesItsAssistByThePushesThatCameBeforeItsAnswer) {
    constexpr uint32_t kFriend = 7;
    constexpr uint32_t kStranger = 8;
    const auto row = [](uint32_t who) { return std::to_string(who) + " 'x 1 0 0 13001000 1 0"; };
    const auto accepted = [&](uint32_t who) { return "5015 " + row(who); };
    const std::string dropped = "5011 " + std::to_string(kFriend);
    const uint32_t friendPoints = ResPool::getStoryResCfg()->getFriendPoint();
    const uint32_t strangerPoints = ResPool::getStoryResCfg()->getStrangerPoint();
    const struct {
        const char* what;
        uint32_t assist;
        std::vector<std::string> before;  // arriving while the start awaits its answer
        std::vector<std::string> after;   // arriving behind the answer, in the same frame of the game
        uint32_t points;
    } cases[] = {
        {"a friend", kFriend, {}, {}, friendPoints},
        {"one who dropped the player before the start", kFriend, {dropped}, {}, 0},
        {"one who dropped the player after the start", kFriend, {}, {dropped}, friendPoints},
        {"one who dropped the player and accepted him again", kFriend, {dropped, accepted(kFriend)}, {}, friendPoints},
        {"a stranger", kStranger, {}, {accepted(kStranger)}, strangerPoints},
        {"a stranger who befriended the player before the start", kStranger, {accepted(kStranger)}, {}, friendPoints},
    };
    MainControl::setEnableNotify(true);
    const auto stranger = stage::makeRef<Friend>();
    stranger->setFriendId(kStranger);
    FriendManage::getManage()->addStranger(stranger);
    const auto onlineFriend = stage::makeRef<Friend>();
    onlineFriend->setFriendId(kFriend);
    FriendManage::getManage()->addFriend(onlineFriend);
    BattleStatus& battle = *StatusManage::getStatusManage()->getBattleStatus();
    FriendListManage& friends = *FriendListManage::getManage();
    for (const auto& c : cases) {
        friends.clearFriend(FriendInfo::kFriendTypeFriend);
        answer(5015, row(kFriend));
        battle.setFriendId(c.assist);
        FriendManage::getManage()->setBattleFriend(c.assist == kFriend ? onlineFriend : stranger);
        MainControl::postBattleBegin(0, 30001000, 29001001, c.assist);
        EXPECT_EQ(arriveTogether(c.before), Ids{}) << c.what;
        std::vector<std::string> frames = {"4011 0 1"};
        frames.insert(frames.end(), c.after.begin(), c.after.end());
        arriveTogether(frames);
        battle.battleEnd();
        EXPECT_EQ(battle.getFriendPoint(), c.points) << c.what;
    }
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

using Stamina = ProtocolFixture;

TEST_F(Stamina, GrowsAUnitASecondUpToTheMaximumAndKeepsOnlyWholePointsAboveIt) {
    player().setMaxStrength(29000);
    for (const auto& [before, after] : {std::pair{100, 103}, {28998, 29000}, {29990, 29700}}) {
        player().setOriginalStrength(before);
        MainControl::update(0.01f);
        for (int frame = 0; frame < 6; ++frame) MainControl::update(0.5f);
        EXPECT_EQ(countOf(kPropsStrength), after);
    }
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
