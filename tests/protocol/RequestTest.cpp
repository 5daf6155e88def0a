/*
 * Checks the bytes MainControl sends to a part server and how it handles the replies, with a
 * loopback peer in the server's place. The fixture registers the peer as the part server at index
 * 0, connects and has the peer accept, so a test starts on an open connection. Requests are
 * compared with frames built from a short text notation. Replies arrive through the socket or go
 * straight to MainControl by insertReader, and wait there until checkNetwork handles them. Results
 * are then read from m_notices or from the player's data.
 */
#include "login/record/OriginalHero.h"
#include "login/record/PartInfo.h"
#include "model/ModelNotifyId.h"
#include "model/pool/PropsPool.h"
#include "stage/base/Clock.h"
#include "tests/protocol/ProtocolFixture.h"
#include "tests/support/LoopbackPeer.h"

namespace {

using M = MainControl;

class Connected : public ProtocolFixture {
protected:
    void SetUp() override {
        ProtocolFixture::SetUp();
        // The entry must exist before connectPartServer(0), which finds the address and port by
        // its index in this list.
        PartInfo::insertPartInfo(
            std::make_unique<PartInfo>(1, "zone", LoopbackPeer::kAddress, m_peer.port(), 0, "", 0, "", 0, ""));
        // A failed ASSERT here ends SetUp and keeps the test body from running without a
        // connection.
        ASSERT_EQ(M::connectPartServer(0), 0);
        ASSERT_TRUE(m_peer.accept());
    }

    void TearDown() override {
        // Both lists are reached through static calls and outlive the test, so they are emptied
        // here. Otherwise index 0 could still name an earlier test's peer or hero.
        PartInfo::destroyPartInfo();
        OriginalHero::destroyHeroInfo();
        ProtocolFixture::TearDown();
    }

    // Puts the length before the fields. The length counts its own 4 bytes: "2005" is 4 bytes on
    // the wire, so its frame starts with 8.
    static Bytes frame(const std::string& fields) {
        return wire(std::to_string(wire(fields).size() + 4) + " " + fields);
    }

    // Built with the fixture, before SetUp runs, so its port is already known when the part entry
    // is made.
    LoopbackPeer m_peer;
};

TEST_F(Connected, AFrameIsItsLengthItsCodeAndItsFieldsBigEndian) {
    M::postGuideStep(5);
    // Three 4-byte numbers: the length 12, which includes itself, then the code 3009 (0x0BC1),
    // then the step 5.
    EXPECT_EQ(m_peer.receive(12), (Bytes{0, 0, 0, 0x0C, 0, 0, 0x0B, 0xC1, 0, 0, 0, 5}));
}

TEST_F(Connected, EveryRequestHasItsLayout) {
    DeviceInfo::getDeviceInfo()->setClientID("token");
    // The single hero in the list. postSelectHero takes an index, so 0 is sent as this hero's id
    // 77, and index 1 has nothing to name.
    OriginalHero::insertHeroInfo(std::make_unique<OriginalHero>(77, "", ""));
    const Fragment blue(11, kQualityBlue, 30);
    const Fragment any(12, kQualityPurple, 4);

    // Each call stands beside the fields it must send, code first. A quote starts a string and h
    // marks a 16-bit number. Some arguments never reach the wire: getPropsInfo(1, 5) sends just
    // 2021, and postMissionObtain(1, 51) just 51 after its code.
    const std::vector<std::pair<std::function<int()>, std::string>> cases = {
        {M::enterPartServer, "3000 'token"},
        {M::reEnterPartServer, "3006 'token"},
        {M::exitPartServer, "3001"},
        {[] { return M::postSelectHero(0); }, "3002 77"},
        {[] { return M::postPickName("墨川"); }, "3003 '墨川"},
        {[] { return M::postSignName(""); }, "3007 '"},
        {M::getPlayerInfo, "3008"},
        {[] { return M::postChangeName("ab"); }, "3010 'ab"},
        {M::getPickNameExp, "3011"},
        {M::getPlayerIdList, "2000"},
        {[] { return M::getPageHeroInfo(1, 9); }, "2003 1 9"},
        {[] { return M::getPageEquInfo(1, 8); }, "2004 1 8"},
        {M::getFragmentInfo, "2005"},
        {[] {
             return M::postHeroUpgrade(7, {8, 9});
         },
         "2006 h7 2 h8 h9"},
        {[] { return M::postHeroEvolve(7, {}); }, "2007 h7 0"},
        {[] { return M::postHeroDecomp(7); }, "2008 h7"},
        {[] {
             return M::postHeroRefin({7, 8});
         },
         "2009 2 h7 h8"},
        {[&] {
             // A fragment goes out as id, quality and amount, so blue becomes 11 2 30. The count
             // before them is of fragments, not of numbers.
             return M::postFragmentRefin({blue, any});
         },
         "2010 2  11 2 30  12 3 4"},
        {[&] { return M::postHeroSynth(blue, any); }, "2011 11 2 30  12 3 4"},
        {[] { return M::postEquStrong(21, {22}); }, "2012 h21 1 h22"},
        {[] { return M::postEquBaptize(21); }, "2013 h21"},
        {[] { return M::postSancUpgrade(7, 3); }, "2014 h7 3"},
        {[] { return M::postSancEvolve(7); }, "2015 h7"},
        {[] { return M::postSkillUpgrade(7, 2); }, "2016 h7 2"},
        {[] {
             // Empty slots are sent as 0 in their places and no count goes before them, so a slot
             // is known by its position alone.
             return M::postEquUpdate(7, {0, 21, 0, 0});
         },
         "2017 h7 h0 h21 h0 h0"},
        {[] {
             return M::postMasterList({7, 3});
         },
         "2018 2 h7 h3"},
        {[] { return M::postSlaveList({}); }, "2019 0"},
        {[] { return M::postEquUnload(7, 1, 21); }, "2020 h7 1 h21"},
        {[] { return M::getPropsInfo(1, 5); }, "2021"},
        {[] { return M::openProps(42); }, "2022 42"},
        {[] {
             // The ids go out in ascending order, whatever order they were given in.
             // postSendStrength below keeps the caller's order.
             return M::sellEquipment({9, 2, 5});
         },
         "2023 3 h2 h5 h9"},
        {[] { return M::extendBag(1); }, "2024 1"},
        {M::getMallInfo, "2025"},
        {[] { return M::buyProps(53, 4, 2); }, "2026 53 4 2"},
        {M::getRemainTime, "2027"},
        {[] { return M::altarSummon(2, 10, 1); }, "2028 2 10 1"},
        {[] { return M::postCaptain(7); }, "2029 h7"},
        {M::getCaptain, "2030"},
        {M::getEquFragInfo, "2031"},
        {[] { return M::postEquSynth(17, 2); }, "2032 17 2"},
        {[] { return M::sellHero({7}); }, "2033 1 h7"},
        {[] { return M::postHeroProtect(7, true); }, "2034 h7 1"},
        {[] { return M::propsSynth(41); }, "2035 41"},
        {[] { return M::postExchangeCode("GIFT"); }, "2036 'GIFT"},
        {M::getRechargeInfor, "2052"},
        {[] {
             // The heroes are filled up with zeros to five and the second list to three, so the
             // frame has the same length for any lineup.
             return M::postLineup(33, {7, 9}, {12});
         },
         "4010 33 h7 h9 h0 h0 h0 h12 h0 h0"},
        {[] { return M::postBattleBegin(1, 30, 29, 5); }, "4011 1 30 29 5"},
        {[] {
             // The two lists are sent interleaved, as pairs of drop and amount, after one shared
             // count. The repeated 35 stays two pairs and is not merged.
             return M::postBattleEnd(8, 1, 3, {35, 35}, {1, 2});
         },
         "4012 8 1 3 2  35 1  35 2"},
        {M::getNormalStoryStatus, "4013"},
        {M::getExpertStoryStatus, "4014"},
        {M::getActivityStoryStatus, "4015"},
        {[] { return M::postSweepEnd(0, 30, 29, 10, {35}, {4}); }, "4017 0 30 29 10 1  35 4"},
        {M::getLineupInfo, "4018"},
        {[] { return M::postLineupUpgrade(33); }, "4019 33"},
        {[] { return M::postLineupLearn(33); }, "4020 33"},
        {M::getFriendList, "5001"},
        {[] { return M::getFriendInfo(5); }, "5002 5"},
        {[] { return M::postDeleteFriend(5); }, "5003 5"},
        {M::getOnlineFriendId, "5004"},
        {[] {
             return M::getOnlineFriend({5, 6});
         },
         "5005 2 5 6"},
        {[] { return M::getOnlineStranger(5); }, "5006 5"},
        {[] { return M::postApplyFriend(5); }, "5008 5"},
        {[] { return M::postAcceptFriend(5); }, "5009 5"},
        {[] { return M::postRejectFriend(5); }, "5010 5"},
        {[] {
             return M::postSendStrength({6, 5});
         },
         "5013 2 6 5"},
        {[] { return M::getStrangerList({6}); }, "5014 1 6"},
        {[] { return M::postSearchFriend(5); }, "5016 5"},
        {M::getFriendAward, "5017"},
        {[] { return M::postInviteCode("X1"); }, "5019 'X1"},
        {[] { return M::postFriendAwardObtain(59); }, "5020 59"},
        {M::getStrengthMail, "6001"},
        {M::getSystemMail, "6002"},
        {[] { return M::usedStrengthMail(4); }, "6003 4"},
        {[] { return M::usedSystemMail(4); }, "6004 4"},
        {[] { return M::readSystemMail(4); }, "6005 4"},
        {[] { return M::deleteSystemMail(4); }, "6006 4"},
        {M::getSignInfor, "6021"},
        {[] { return M::postSignIn(1); }, "6022 1"},
        {[] { return M::postReceiveReward(2); }, "6023 2"},
        {M::getBeginPresent, "6024"},
        {[] { return M::postReceivePresent(57); }, "6025 57"},
        {M::getLuckRotary, "6026"},
        {M::receiveRotaryItem, "6027"},
        {M::getDailyMission, "6051"},
        {M::getNormalMission, "6052"},
        {M::getActiviMission, "6053"},
        {[] { return M::postMissionObtain(1, 51); }, "6054 51"},
        {[] { return M::testAddHeroInfo(13); }, "10001 13"},
        {[] { return M::testDeleteHeroInfo(7); }, "10002 7"},
        {[] { return M::testAddEquInfo(17); }, "10003 17"},
        {[] { return M::testDeleteEquInfo(21); }, "10004 21"},
        {M::testPostPlayerInfo, "10007 100000000 100000000 100000 9 0 100000000 100000000 100000000 10"},
    };
    for (const auto& [send, fields] : cases) {
        SCOPED_TRACE(fields);
        EXPECT_EQ(send(), 0);
        // The cases share one stream, so a wrong frame would shift the bytes read for those after
        // it. The test therefore stops at the first mismatch.
        ASSERT_EQ(m_peer.receive(frame(fields).size()), frame(fields));

        // Its own handler must announce a refusal unchanged.
        const uint32_t code = std::stoul(fields);
        // Cleared so that the wait below ends on this reply's notice and not on one left by an
        // earlier case.
        m_notices.clear();
        m_peer.send(frame(std::to_string(code) + " 20"));
        // The reply crosses a real socket and may not be there at once, so checkNetwork is called
        // again on each try until a notice appears.
        ASSERT_TRUE(eventually([&] { return M::checkNetwork(), !m_notices.empty(); }));
        EXPECT_EQ(m_notices.back(), Notice(code, 20));
    }
    EXPECT_TRUE(M::allCmdComplete());
    // There is no second hero, so the call returns 1 instead of 0.
    EXPECT_EQ(M::postSelectHero(1), 1);
}

TEST_F(Connected, HandlesTenRepliesAFrame) {
    // These replies skip the socket, so they carry no length: just the code and a result of 0.
    for (int i = 0; i < 12; ++i) M::insertReader(readerOf(wire("3009 0")));
    M::checkNetwork();
    EXPECT_EQ(m_notices.size(), 10u);
    M::checkNetwork();
    // The notices add up over both calls: ten from the first and the remaining two from the
    // second.
    EXPECT_EQ(m_notices.size(), 12u);
}

// What came while no frame was drawn is read after the time that passed: a total of stamina stands as the server gave
// it, and is not raised by a time away that the server may have counted already.
TEST_F(Connected, RepliesAreReadAfterTheTimeThatCameBeforeThem) {
    constexpr float kFrame = 1.0f / 60;
    stage::Clock::set(1'800'000'000);
    player().setMaxStrength(36000);
    player().setOriginalStrength(3000);
    // Runs one frame at the starting time, so that the hour added below falls between two frames.
    M::update(kFrame);
    const uint32_t stamina = PropsPool::getPropsPool()->getPropsInfo(kPropsStrength)->getResId();
    M::getPropsInfo(1, 0);
    stage::Clock::advance(3600);
    // Result 0, then one pair of props id and total. It is queued after the clock has moved, and
    // checkNetwork runs before the next update, which is the order under test.
    M::insertReader(readerOf(wire("2021 0 1 " + std::to_string(stamina) + " 4500")));
    M::checkNetwork();
    M::update(kFrame);
    EXPECT_EQ(countOf(kPropsStrength), 4500);
    // An EXPECT does not end the test, so the clock is put back even when the check above fails.
    stage::Clock::reset();
}

TEST_F(Connected, ALostConnectionIsAnnouncedAndANewOneOwesNothing) {
    M::postSignName("lost");
    // Reading the request first proves that it was sent, so it is still unanswered when the peer
    // hangs up.
    m_peer.receive(frame("3007 'lost").size());
    m_peer.hangUp();
    ASSERT_TRUE(eventually([&] { return M::checkNetwork(), !m_notices.empty(); }));
    EXPECT_EQ(m_notices.back().first, kNotifyNetLost);

    // Only index 0 is registered, so 1 is refused, and the connection made next is the first since
    // the loss.
    EXPECT_EQ(M::connectPartServer(1), 1);
    EXPECT_EQ(M::connectPartServer(0), 0);
    // The 3007 left unanswered on the old connection must not count as pending on the new one.
    EXPECT_TRUE(M::allCmdComplete());
    M::postSignName("kept");
    answer(3007, "0");
    EXPECT_EQ(player().getSignName(), "kept");

    EXPECT_EQ(M::disconnectPartServer(), 0);
    // With the connection already closed, a second disconnect returns 1.
    EXPECT_EQ(M::disconnectPartServer(), 1);
}

}  // namespace
