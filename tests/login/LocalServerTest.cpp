// The game's own senders and handlers against the local server: the two were written apart and must agree.
#include <thread>

#include "config/drop/ConsumeRes.h"
#include "server/Server.h"
#include "server/login/Accounts.h"
#include "server/store/Storage.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "tests/protocol/ProtocolFixture.h"

using stage::format;

namespace {

// Runs the game's client against a real local server in the same process. The client logs in as
// the seeded veteran, sends requests through MainControl and handles the replies on the test's own
// thread. A test can then compare what the model shows with what a fresh load from the server
// shows.
class LocalServer : public ProtocolFixture {
protected:
    void openConfig() override {
        // The clock stays at this time from before the first start until TearDown.
        stage::Clock::set(1781524800);
        const server::Options options{
            m_folders.path("server"), stage::Files::packageFolder(), "", {0, 0, 0, 0}, 1, true};
        // The first start seeds the veteran; his token is issued between the two, as a login would.
        server::Server::start(options);
        // The server returned by the first start is not kept, so it has ended before the database
        // is opened here to add the token.
        m_token = issueToken(options.dataFolder);
        // Uses the same data folder, and so finds both the veteran and his token.
        m_server = server::Server::start(options);
        ProtocolFixture::openConfig();
    }

    static std::string issueToken(const std::string& folder) {
        auto storage = server::Storage::open(folder + "/server.db");
        server::Accounts accounts(*storage);
        // Both value() calls throw if the first start has not created the account, which stops the
        // test early. The storage closes on return, before the second start.
        return accounts.issueToken(accounts.find(server::AccountKind::Platform, "veteran").value()).value();
    }

    void SetUp() override {
        // Has to come first: the token and the server used below are set in openConfig.
        ProtocolFixture::SetUp();
        DeviceInfo::getDeviceInfo()->setClientID(m_token);
        // The port is asked of the running server, since the options do not fix one.
        Model::getModel()->setConnectId(engine::RZEngine::openConnectAddr("127.0.0.1", m_server->ports().game));
        MainControl::enterPartServer();
        // Fills the model once, so that a test starts with the veteran's full state.
        load();
        MainControl::setEnableNotify(true);
    }

    void TearDown() override {
        // The client leaves while the server still runs, and the server ends before the clock is
        // reset.
        MainControl::disconnectPartServer();
        ProtocolFixture::TearDown();
        m_server.reset();
        stage::Clock::reset();
    }

    // Handles the replies so far and the pushes behind them; all must be successes.
    void settle() {
        // One more request, sent last: its reply comes behind the pushes that the earlier requests
        // caused, so once it is complete they have arrived too.
        MainControl::getCaptain();
        while (!MainControl::allCmdComplete()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            MainControl::checkNetwork();
        }
        // Handles what is still waiting to be read, until nothing is left.
        while (MainControl::flushReader()) {
        }
        EXPECT_TRUE(MainControl::allCmdComplete());
        // The exchange empties the list, so each call judges only the notices since the previous
        // one. The second half of a pair is the result, with 0 for success.
        EXPECT_THAT(std::exchange(m_notices, {}), testing::Each(testing::Pair(testing::_, 0)));
    }

    void load() {
        using M = MainControl;
        // Clears the model, so that what it shows afterwards comes from the server alone.
        Model::getModel()->resetData();
        M::getPlayerInfo();
        M::getPlayerIdList();
        // The counts passed below come from these replies; asked for any earlier, they would not
        // be known yet.
        settle();
        M::getPageEquInfo(1, player().getEquCount());
        M::getPageHeroInfo(1, player().getAllHeroCount());
        M::getPropsInfo(1, 0);
        for (auto* ask :
             {M::getFragmentInfo, M::getEquFragInfo, M::getNormalStoryStatus, M::getExpertStoryStatus,
              M::getActivityStoryStatus, M::getLineupInfo, M::getDailyMission, M::getNormalMission, M::getActiviMission,
              M::getFriendList, M::getOnlineFriendId, M::getMallInfo, M::getSystemMail, M::getStrengthMail,
              M::getSignInfor, M::getBeginPresent, M::getLuckRotary, M::getRechargeInfor, M::getFriendAward}) {
            ask();
        }
        settle();
    }

    // What the screens would show, a line for each thing.
    static std::set<std::string> shown() {
        GMPlayer& me = player();
        // A set ignores order, so the same heroes listed in another order still compare equal. The
        // ids in the lines keep two things with equal values apart.
        std::set<std::string> lines = {
            format("player %s %u %u %u %u", me.getName().c_str(), me.getPlayerLv(), me.getLvCurExp(), me.getSoul(),
                   me.getFriPoint()),
            format("universal %u", FragmentPool::getFragPool()->getUniversalFragCount()),
        };
        for (int i = 0; i < me.getAllHeroCount(); ++i) {
            const uint32_t id = me.getAllHeroId(i);
            Hero& h = *hero(id);
            lines.insert(format("hero %u %u: %u %u %u %u, wears %u %u %u %u, weapon %u %u, skill %u", id,
                                me.getHeroLineType(id), h.getQuality(), h.getLv(), h.getLvCurExp(), h.isProtected(),
                                h.getEquId(kEquClothes), h.getEquId(kEquRing), h.getEquId(kEquNecklace),
                                h.getEquId(kEquBelt), h.getSanctity()->getPeriod(), h.getSanctity()->getLv(),
                                h.getSkill(kSkillSlot1)->getLevel()));
        }
        for (int i = 0; i < me.getEquCount(); ++i) {
            const uint32_t id = me.getEquId(i);
            lines.insert(format("piece %u on %u: %u %u", id, me.getEquHeroId(id), piece(id)->getLv(),
                                piece(id)->getBaseValue()));
        }
        for (int i = 0; i < FragmentPool::getFragPool()->getFragmentCount(); ++i) {
            const Fragment& stack = *FragmentPool::getFragPool()->getFragment(i);
            lines.insert(format("fragments %u %u: %u", stack.getResId(), stack.getQuality(), stack.getCount()));
        }
        // Goes through the configured ids rather than the props held, so one that has been used up
        // still has its line.
        for (uint32_t id : ResPool::getConsumeResPool()->getKey())
            lines.insert(format("props %u: %d", id, countOf(id)));
        for (auto type : {MissionRes::kMissionDaily, MissionRes::kMissionNormal, MissionRes::kMissionActivity,
                          MissionRes::kMissionActivityChest}) {
            for (int i = 0; i < MissionManage::getManage()->getMissionCount(type); ++i) {
                const MissionStatus& task = *MissionManage::getManage()->getMission(type, i);
                lines.insert(format("task %u: %u %u", task.getResId(), task.getCount(), task.getStatus()));
            }
        }
        return lines;
    }

    std::string m_token;
    std::unique_ptr<server::Server> m_server;
};

}  // namespace

TEST_F(LocalServer, LoadingAgainShowsWhatTheRepliesLeftInTheModel) {
    using M = MainControl;
    constexpr uint32_t kUniversal = 13999000;
    const auto fresh = shown();

    // The ids are those of the seeded veteran's heroes, pieces and mail.
    M::postEquUpdate(23, {1, 0, 0, 0});
    M::postEquUpdate(2, {0, 2, 3, 0});
    M::postEquUnload(1, kEquBelt, 4);
    // Hero 23 was given piece 1 in the first request, so client and server must also agree on what
    // becomes of a piece whose wearer is handed in.
    M::postHeroUpgrade(1, {22, 23});
    M::postHeroEvolve(8, {9});
    M::postHeroDecomp(18);
    M::postHeroRefin({13});
    M::postFragmentRefin({Fragment(13003000, kQualityBlue, 1)});
    M::postHeroSynth(Fragment(13002000, kQualityBlue, 4), Fragment(kUniversal, kQualityPurple, 2));
    M::sellHero({28});
    M::postHeroProtect(10, true);
    M::postSancUpgrade(1, 3);
    M::postSancEvolve(2);
    M::postSkillUpgrade(1, 0);
    M::postCaptain(6);
    M::postSlaveList({1, 14});
    M::postEquStrong(2, {5, 6});
    M::postEquBaptize(2);
    M::postEquSynth(17009000, kQualityBlue);
    M::postLineupLearn(33003000);
    M::postLineupUpgrade(33003000);
    M::postChangeName("Ann");
    M::postExchangeCode("welcome");
    M::receiveRotaryItem();
    M::postMissionObtain(MissionRes::kMissionDaily, 51000001);
    M::postMissionObtain(MissionRes::kMissionNormal, 51001001);
    M::usedStrengthMail(1);
    M::usedSystemMail(4);
    M::postSendStrength({100002, 100003});
    M::postAcceptFriend(100008);
    M::postFriendAwardObtain(59000001);
    M::getFriendInfo(100002);
    M::getOnlineStranger(5);
    // Opens the battle that the next request ends, so the two must stay in this order.
    M::postBattleBegin(kStoryNormal, 30001000, 29001001, 100002);
    // The last two lists run in parallel, one count for each item.
    M::postBattleEnd(1, 1, 3, {35994001, 37001000, 39100001, 36004002}, {1, 1, 1, 1});
    M::postSweepEnd(kStoryNormal, 30001000, 29001001, 2, {38005002, 38005002}, {1, 1});
    // Up to here the requests have only been issued; their replies are handled now, and each must
    // be a success.
    settle();

    const auto played = shown();
    // If no request had changed anything, the comparison at the end would hold without proving
    // anything.
    EXPECT_NE(played, fresh);
    // Replaces what the client worked out from the replies with what the server has stored.
    load();
    // On a failure ContainerEq lists the lines found on one side only, which names the hero, piece
    // or task that differs.
    EXPECT_THAT(shown(), testing::ContainerEq(played));
}
