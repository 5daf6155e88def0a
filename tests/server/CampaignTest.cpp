#include "config/player/PlayerLevelRes.h"
#include "config/story/SectionRes.h"
#include "config/story/StoryRes.h"
#include "config/story/StoryResCfg.h"
#include "server/rules/Calendar.h"
#include "tests/server/ServerFixture.h"

namespace {

constexpr uint32_t kStory = 30001000;
constexpr uint32_t kSection = 29001001;
constexpr uint32_t kExpertStory = 30101000;
constexpr uint32_t kExpertSection = 29101001;

Reply begin(TestClient& client, uint32_t story, uint32_t section, uint32_t assist = 0) {
    return client.ask(4011, Body().u32(0).u32(story).u32(section).u32(assist));
}

Reply win(TestClient& client, uint32_t story, uint32_t section, std::vector<uint32_t> drops = {}, uint32_t assist = 0) {
    const Reply begun = begin(client, story, section, assist);
    if (begun.result != 0) return begun;
    Body body;
    body.u32(begun.words().at(0)).u32(1).u32(3).list(drops, [&](uint32_t drop) { body.u32(drop).u32(1); });
    return client.ask(4012, body);
}

void winStory(TestClient& client, uint32_t story) {
    for (uint32_t section : ResPool::getStoryResPool()->getRes(story)->getSectionList()) {
        EXPECT_EQ(win(client, story, section).result, 0u) << section;
    }
}

Reply sweep(TestClient& client, uint32_t story, uint32_t section, uint32_t runs) {
    return client.ask(4017, Body().u32(0).u32(story).u32(section).u32(runs).u32(0));
}

}  // namespace

using Campaign = ServerFixture;

TEST_F(Campaign, ANewPlayerCanAffordEveryStepOfTheTutorial) {
    control("set ann guide 1");
    TestClient& client = enter("ann");
    EXPECT_EQ(client.ask(2027).words().at(0), 0u);
    EXPECT_EQ(client.ask(2028, Body().u32(0).u32(1).u32(0)).data.size(), 4u + 70 + 4 + 4);
    EXPECT_EQ(client.ask(2018, Body().u16List({1, 2})).result, 0u);
    EXPECT_EQ(win(client, kStory, kSection, {35996003, 35001001}).result, 0u);
    EXPECT_EQ(client.ask(2006, Body().u16(1).u16List({})).result, 0u);
    EXPECT_EQ(client.ask(2006, Body().u16(1).u16List({3})).result, 0u);
    EXPECT_EQ(client.ask(2007, Body().u16(1).u16List({4})).result, 0u);
    EXPECT_EQ(client.heroes().at(1).quality, 2u);
}

TEST_F(Campaign, AWinPaysTheSectionAndShowsTheLevelUpInItsReply) {
    const SectionRes& section = *ResPool::getSectionResPool()->getRes(kSection);
    const auto levels = ResPool::getPlayerLevelResPool()->getAll();
    control("set ann exp " + std::to_string(levels[0]->getExp() - 1));
    control("set ann stamina 20");
    TestClient& client = enter("ann");
    const uint32_t coins = client.counter(kPropsCoin);
    const uint32_t points = client.status()[kFriendPoints];

    const auto words = win(client, kStory, kSection, {}, kVeteran).words();
    EXPECT_EQ(words.at(kLevel), 2u);
    EXPECT_EQ(words.at(kExp), section.getExp() - 1);
    EXPECT_EQ(words.at(kFriendPoints), points + ResPool::getStoryResCfg()->getStrangerPoint());
    const uint32_t stamina = (20 - section.getNeedStrength() + levels[1]->getStrengthAward()) * 300;
    EXPECT_THAT(std::vector(words.begin() + 13, words.end()),
                ElementsAre(0, 0, 0, 0, 0, 4, 41000001, coins + section.getCoin(), 41000003, stamina, 41000004,
                            levels[1]->getHeroBag(), 41000007, levels[1]->getItemBag()));
}

TEST_F(Campaign, ABattleIsPaidOnceAndALostOneCostsNothing) {
    TestClient& client = enter("veteran");
    const uint32_t stamina = client.counter(kPropsStrength);
    const uint32_t lost = begin(client, kStory, kSection).words().at(0);
    const uint32_t won = begin(client, kStory, kSection).words().at(0);
    EXPECT_EQ(client.counter(kPropsStrength), stamina);

    auto end = [&](uint32_t id, uint32_t drop) {
        return client.ask(4012, Body().u32(id).u32(1).u32(1).u32(1).u32(drop).u32(1)).result;
    };
    EXPECT_EQ(end(lost, 35996003), 41u);
    EXPECT_EQ(end(won, 13001000), 41u);
    EXPECT_EQ(end(won, 35996003), 0u);
    EXPECT_EQ(end(won, 35996003), 41u);
    // One star does not replace three.
    EXPECT_EQ(client.ask(4013).words().at(4), 3u);

    control("set veteran stamina 0");
    EXPECT_EQ(begin(client, kStory, kSection).result, 40u);
}

TEST_F(Campaign, StoriesOpenInOrderAndTheExpertOnesStayBehind) {
    control("set ann stamina 5000");
    TestClient& client = enter("ann");
    EXPECT_EQ(begin(client, kStory, kSection + 1).result, 62u);
    EXPECT_EQ(begin(client, kStory + 1000, kSection + 1000).result, 62u);
    EXPECT_EQ(begin(client, kExpertStory, kExpertSection).result, 62u);
    winStory(client, kStory);
    EXPECT_EQ(client.ask(4013).words().at(0), 2u);

    control("set ann level 30");
    winStory(client, kExpertStory);
    EXPECT_EQ(client.ask(4014).words().at(0), 1u);
    winStory(client, kStory + 1000);
    winStory(client, kExpertStory);
    EXPECT_EQ(client.ask(4014).words().at(0), 2u);
}

TEST_F(Campaign, TriesRunOutAndComeBackWhenTheDayTurnsAtFour) {
    const uint32_t tries = ResPool::getStoryResCfg()->getExpertStoryMaxNumber();
    TestClient& client = enter("veteran");
    EXPECT_EQ(sweep(client, kExpertStory, kExpertSection, tries + 1).result, 1u);
    EXPECT_EQ(sweep(client, kExpertStory, kExpertSection, tries - 1).result, 0u);
    EXPECT_EQ(win(client, kExpertStory, kExpertSection).result, 0u);
    EXPECT_EQ(begin(client, kExpertStory, kExpertSection).result, 1u);

    auto isSecondActivityOpen = [&] { return begin(client, 30202000, 29202001).result == 0; };
    const bool wasOpen = isSecondActivityOpen();
    const server::Time turn = kStart + server::Date(kStart).secondsToNextDay;
    EXPECT_EQ(stage::Clock::localTime(turn).tm_hour, 4);
    control("advance " + std::to_string(turn - 1 - kStart));
    EXPECT_EQ(begin(client, kExpertStory, kExpertSection).result, 1u);
    EXPECT_EQ(isSecondActivityOpen(), wasOpen);
    EXPECT_EQ(client.ask(4015).words().at(3), 1u);

    control("advance 1");
    EXPECT_EQ(begin(client, kExpertStory, kExpertSection).result, 0u);
    EXPECT_NE(isSecondActivityOpen(), wasOpen);
    EXPECT_EQ(client.ask(4015).words().at(3), 24u * 60);
}

TEST_F(Campaign, PlayEarnsTheVipLevelThatSweepsNeedAndExtraSweepsCostDiamonds) {
    control("set ann level 10");
    TestClient& client = enter("ann");
    win(client, kStory, kSection);
    EXPECT_EQ(sweep(client, kStory, kSection, 1).result, 62u);
    while (client.status()[kVip] == 0) ASSERT_EQ(win(client, kStory, kSection).result, 0u);

    control("set ann sweeps-used " + std::to_string(client.status()[kSweepsPerDay] - 1));
    const uint32_t diamonds = client.counter(kPropsDiamond);
    const auto words = sweep(client, kStory, kSection, 3).words();
    EXPECT_EQ(words.at(kSweepsLeft), 0u);
    EXPECT_THAT(words, testing::Not(testing::Contains(41000002)));
    EXPECT_EQ(client.counter(kPropsDiamond), diamonds - 2 * ResPool::getStoryResCfg()->getSweepDiamondNum());
}

TEST_F(Campaign, TasksArePushedClaimedOnceAndRenewedDaily) {
    constexpr uint32_t kTenBattles = 51000002;
    constexpr uint32_t kFirstChest = 51003001;
    control("set veteran activity-points 39");
    TestClient& client = enter("veteran");
    sweep(client, kStory, kSection, 9);
    EXPECT_EQ(client.ask(6054, Body().u32(kTenBattles)).result, 56u);
    win(client, kStory, kSection);
    EXPECT_THAT(client.takePushes(6055), testing::Contains(Body().u32(0).u32(kTenBattles).u32(10).u32(1).bytes()));

    EXPECT_EQ(client.ask(6054, Body().u32(kTenBattles)).result, 0u);
    EXPECT_EQ(client.ask(6054, Body().u32(kTenBattles)).result, 55u);
    EXPECT_THAT(client.takePushes(6055), testing::Contains(Body().u32(0).u32(kFirstChest).u32(40).u32(1).bytes()));

    constexpr uint32_t kFirstStoryCleared = 51001001;
    EXPECT_EQ(client.ask(6054, Body().u32(kFirstStoryCleared)).result, 0u);
    control("advance 86400");
    EXPECT_THAT(client.takePushes(6055), testing::Contains(Body().u32(0).u32(kTenBattles).u32(0).u32(0).bytes()));
    EXPECT_THAT(client.ask(6052).words(), testing::Not(testing::Contains(kFirstStoryCleared)));
    EXPECT_EQ(client.ask(6054, Body().u32(kFirstChest)).result, 56u);
}
