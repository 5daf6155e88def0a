#include <algorithm>
#include <set>

#include "tests/server/ServerFixture.h"

using Social = ServerFixture;
using server::WireReader;

namespace {

constexpr uint32_t kFriend = 100002;
constexpr uint32_t kApplicant = 100008;
constexpr uint32_t kStranger = 100011;
constexpr uint32_t kPopular = 100025;
// The first two accounts after the seeded ones.
constexpr uint32_t kAnn = 100026;
constexpr uint32_t kBob = 100027;

// The first word of each push: whom or what it is about.
std::vector<uint32_t> subjectsOf(TestClient& client, uint32_t code) {
    std::vector<uint32_t> subjects;
    for (const server::Bytes& body : client.takePushes(code)) subjects.push_back(WireReader(body).u32());
    return subjects;
}

}  // namespace

TEST_F(Social, TwoClientsBefriendGiftAndPart) {
    control("set ann level 10");
    control("set bob stamina 1");
    TestClient& ann = enter("ann");
    TestClient& bob = enter("bob");

    EXPECT_EQ(ann.ask(5008, Body().u32(kBob)).result, 0u);
    EXPECT_THAT(subjectsOf(bob, 5012), ElementsAre(kAnn));
    EXPECT_EQ(bob.ask(5009, Body().u32(kAnn)).result, 0u);
    EXPECT_THAT(subjectsOf(ann, 5015), ElementsAre(kBob));
    EXPECT_THAT(ann.takePushes(5007), SizeIs(1));
    bob.ask(3008);
    EXPECT_THAT(subjectsOf(ann, 5021), ElementsAre(kBob));

    const uint32_t gifts = ann.counter(kPropsSendStrength);
    const uint32_t claims = bob.counter(kPropsStrengthMail);
    EXPECT_EQ(ann.ask(5013, Body().u32List({kBob})).result, 0u);
    EXPECT_EQ(ann.ask(5013, Body().u32List({kBob})).result, 1u);
    const uint32_t mail = subjectsOf(bob, 6008).at(0);
    EXPECT_EQ(bob.ask(6003, Body().u32(mail)).result, 0u);
    EXPECT_EQ(bob.ask(6003, Body().u32(mail)).result, 56u);
    EXPECT_EQ(bob.counter(kPropsStrength), 6u * 300);
    EXPECT_EQ(ann.counter(kPropsSendStrength), gifts - 1);
    EXPECT_EQ(bob.counter(kPropsStrengthMail), claims - 1);

    EXPECT_EQ(bob.ask(5003, Body().u32(kAnn)).result, 0u);
    EXPECT_THAT(subjectsOf(ann, 5011), ElementsAre(kBob));
    EXPECT_THAT(ann.ask(5001).words(), ElementsAre(0, 0));
}

TEST_F(Social, AnApplicationIsRefusedForEachReason) {
    TestClient& client = enter("veteran");
    const std::pair<uint32_t, uint32_t> steps[] = {{kVeteran, 63}, {0, 45},        {kFriend, 46},  {kApplicant, 61},
                                                   {kPopular, 60}, {kStranger, 0}, {kStranger, 47}};
    for (auto [user, result] : steps) EXPECT_EQ(client.ask(5008, Body().u32(user)).result, result) << user;
    EXPECT_EQ(client.ask(5009, Body().u32(kStranger)).result, 45u);
    EXPECT_EQ(client.ask(5010, Body().u32(kApplicant)).result, 0u);
    EXPECT_EQ(client.ask(5009, Body().u32(kApplicant)).result, 45u);
    EXPECT_EQ(enter("popular").ask(5008, Body().u32(kVeteran)).result, 31u);
}

TEST_F(Social, ListsOfOtherPlayersHoldNoRepeats) {
    TestClient& client = enter("veteran");
    EXPECT_THAT(assistIds(client.ask(5005, Body().u32List({}))), IsEmpty());
    EXPECT_THAT(assistIds(client.ask(5005, Body().u32List({kFriend, kFriend, kStranger}))), ElementsAre(kFriend));
    EXPECT_EQ(client.ask(5014, Body().u32List({kStranger, kStranger, 5})).words().at(0), 1u);

    const std::vector<uint32_t> offered = assistIds(client.ask(5006, Body().u32(5)));
    EXPECT_THAT(std::set(offered.begin(), offered.end()), SizeIs(5));
    EXPECT_GE(*std::ranges::min_element(offered), kApplicant);
}

// Asked again, the strangers are those whose offers stand, in their order, and new ones only to make up the number;
// one who befriends the player is offered as a stranger no more.
TEST_F(Social, StrangersAskedAgainAreThoseWhoseOffersStand) {
    control("set ann guide 7");
    control("set bob guide 7");
    TestClient& bob = enter("bob");
    TestClient& ann = enter("ann");
    const std::vector<uint32_t> offered = assistIds(ann.ask(5006, Body().u32(3)));
    ASSERT_THAT(offered, SizeIs(3));
    EXPECT_EQ(assistIds(ann.ask(5006, Body().u32(3))), offered);
    EXPECT_THAT(assistIds(ann.ask(5006, Body().u32(2))), ElementsAre(offered[0], offered[1]));
    const std::vector<uint32_t> more = assistIds(ann.ask(5006, Body().u32(20)));
    ASSERT_THAT(more, testing::Contains(kBob));
    EXPECT_EQ(std::vector(more.begin(), more.begin() + 3), offered);

    // A friend is offered as none while he is one; his offer outlives the friendship.
    ASSERT_EQ(ann.ask(5008, Body().u32(kBob)).result, 0u);
    ASSERT_EQ(bob.ask(5009, Body().u32(kAnn)).result, 0u);
    EXPECT_THAT(assistIds(ann.ask(5006, Body().u32(20))), testing::Not(testing::Contains(kBob)));
    ASSERT_EQ(bob.ask(5003, Body().u32(kAnn)).result, 0u);
    EXPECT_EQ(assistIds(ann.ask(5006, Body().u32(20))), more);
}

TEST_F(Social, AnInvitationCountsOnceAndFollowsTheInviteesLevel) {
    control("set ann guide 7");
    control("set bob guide 7");
    TestClient& ann = enter("ann");
    TestClient& bob = enter("bob");
    const std::pair<const char*, uint32_t> steps[] = {{"hh100027", 64}, {"hh1", 69}, {"hh100026", 0}, {"hh100001", 68}};
    for (auto [code, result] : steps) EXPECT_EQ(bob.ask(5019, Body().string(code)).result, result) << code;
    EXPECT_THAT(ann.takePushes(5018), ElementsAre(Body().u32(59000001).u32(1).u32(1).bytes()));
    control("set bob level 10");
    EXPECT_THAT(ann.takePushes(5018), ElementsAre(Body().u32(59000002).u32(1).u32(0).bytes()));

    for (auto [award, result] : {std::pair(59000002u, 56u), {59000001, 0}, {59000001, 55}}) {
        EXPECT_EQ(ann.ask(5020, Body().u32(award)).result, result);
    }
    EXPECT_THAT(ann.ask(5017).words(), testing::Not(testing::Contains(59000001)));
}

TEST_F(Social, MailIsTakenOnceAndExpires) {
    control("set ann guide 7");
    TestClient& client = enter("ann");
    control("push mail ann 45000002");
    control("push mail ann");
    const std::vector<uint32_t> mails = subjectsOf(client, 6007);
    ASSERT_THAT(mails, SizeIs(2));

    EXPECT_EQ(client.ask(6005, Body().u32(mails[0])).result, 0u);
    EXPECT_EQ(client.ask(6004, Body().u32(mails[0])).result, 0u);
    client.ask(6005, Body().u32(mails[0]));
    EXPECT_EQ(client.ask(6004, Body().u32(mails[0])).result, 55u);
    EXPECT_EQ(client.ask(6004, Body().u32(mails[1])).result, 54u);
    control("advance 86400");
    EXPECT_EQ(client.ask(6002).words().at(0), 1u);
    EXPECT_EQ(client.ask(6006, Body().u32(mails[1])).result, 0u);
    EXPECT_THAT(client.ask(6002).words(), ElementsAre(0));

    control("set veteran stamina 120");
    EXPECT_EQ(enter("veteran").ask(6003, Body().u32(1)).result, 50u);
}

TEST_F(Social, ResidentsKeepALonePlayerCompany) {
    control("set ann level 10");
    TestClient& client = enter("ann");
    client.load();
    control("tick");
    EXPECT_THAT(client.takePushes(6056), IsEmpty());
    control("advance 2");
    control("tick");
    EXPECT_THAT(client.takePushes(6056), SizeIs(1));
    EXPECT_THAT(client.takePushes(5012), SizeIs(1));

    client.ask(5008, Body().u32(kStranger));
    control("tick");
    EXPECT_THAT(subjectsOf(client, 5015), ElementsAre(kStranger));
    client.ask(5013, Body().u32List({kStranger}));
    control("tick");
    control("tick");
    EXPECT_THAT(client.takePushes(6008), SizeIs(1));
    EXPECT_THAT(client.takePushes(6056), IsEmpty());
}
