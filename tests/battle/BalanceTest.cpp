// The sample game's difficulty, measured with teams that have no equipment, skill levels or formation bonus.
#include "tests/battle/SampleBattle.h"

namespace {

// Tests name a section, a team size and a level, and countWins plays that fight kTries times. The
// level usually comes from monsterLevelOf, so the expectations move with the configuration.
class Balance : public SampleBattle {
protected:
    static constexpr uint32_t kTries = 4;

    void SetUp() override {
        SampleBattle::SetUp();
        m_folders.useEmptyPackage();
    }

    // The lowest rank that allows the level.
    static Growth growthAt(uint32_t level) {
        static constexpr Growth kCaps[] = {{10, kQualityGreen},     {20, kQualityBlue},      {25, kQualityBlue, 1},
                                           {30, kQualityBlue, 2},   {35, kQualityBlue, 3},   {40, kQualityPurple},
                                           {44, kQualityPurple, 1}, {48, kQualityPurple, 2}, {52, kQualityPurple, 3},
                                           {56, kQualityPurple, 4}, {60, kQualityPurple, 5}};
        // Finds the first cap that is not below the level, so the table must stay sorted and the
        // level must not exceed 60. Level 22 gets the row of 25, and level 20 still gets its own;
        // the level itself is then put back.
        Growth growth = *std::ranges::lower_bound(kCaps, level, {}, &Growth::level);
        growth.level = level;
        return growth;
    }

    static const IdList& sectionsOf(uint32_t storyId) {
        return ResPool::getStoryResPool()->getRes(storyId)->getSectionList();
    }

    // The first monster of the first troop speaks for the whole section, so neither list may be
    // empty.
    static uint32_t monsterLevelOf(uint32_t sectionId) {
        const uint32_t troopId = ResPool::getSectionResPool()->getRes(sectionId)->getTroopId().front();
        const uint32_t monsterId = ResPool::getTroopResPool()->getRes(troopId)->getMonsterList().front();
        return ResPool::getMonsterResPool()->getRes(monsterId)->getLevel();
    }

    // Each try has other heroes and other luck.
    static uint32_t countWins(uint32_t sectionId, size_t teamSize, uint32_t level) {
        uint32_t wins = 0;
        for (uint32_t i = 0; i < kTries; ++i) {
            // The seed is the number of the try, so a repeated run fights the same battles.
            seed(i);
            // The first argument to playableKinds is 0, 5, 10 and 15 over the four tries, whatever
            // the team size.
            start(sectionId, teamSize == 5 ? kFirstFormation : kSmallFormation,
                  addHeroes(playableKinds(i * 5, teamSize), growthAt(level)));
            wins += skip() > 0;
        }
        return wins;
    }
};

TEST_F(Balance, TheOpeningBattleIsAlwaysWonAndItsBenchJoinsWaveByWave) {
    const StoryResCfg& campaign = *ResPool::getStoryResCfg();
    const TroopRes& troop = *ResPool::getTroopResPool()->getRes(campaign.getGuideHeroTroopId());
    IdList ids;
    for (const uint32_t monsterId : troop.getMonsterList()) {
        // The order of the troop's list is kept: its first three monsters become the fighters and
        // the next two the bench, so it must have at least five.
        ids.push_back(addToPool(ResPool::getMonsterResPool()->getRes(monsterId)->createMonster()));
    }

    for (uint32_t number = 0; number < 20; ++number) {
        SCOPED_TRACE(number);
        seed(number);
        start(campaign.getGuideAniSectionId(), troop.getLineupResId(), {ids[0], ids[1], ids[2]}, {ids[3], ids[4]},
              BattleStatus::kBattleGuide);
        control()->skipGuideAni();

        int framesRead = 0;
        IdList fightersAtDialogue;
        const auto readDialogue = [&] {
            // Only calls that find the guide visible are counted. The thirtieth notes the size of
            // the team and then moves the guide on, so the number belongs to the dialogue just
            // read.
            if (!field().getGuideVisible() || ++framesRead < 30) return;
            framesRead = 0;
            fightersAtDialogue.push_back(field().getPlayerTeam()->getFightMemberCount());
            control()->nextGuideStep();
        };
        play(readDialogue, 0.1f);
        ASSERT_TRUE(record().getIsWin());
        // Six dialogues are expected. The bench has brought one fighter by the third and another
        // by the fifth; the count at the last is left open.
        ASSERT_THAT(fightersAtDialogue, testing::ElementsAre(3, 3, 4, 4, 5, testing::_));
    }
}

TEST_F(Balance, TheFirstStoryIsEasy) {
    for (const uint32_t sectionId : sectionsOf(ResPool::getStoryResCfg()->getNormalStoryId(0))) {
        // Three heroes at the monsters' own level must win all four tries.
        EXPECT_EQ(countWins(sectionId, 3, monsterLevelOf(sectionId)), kTries) << sectionId;
    }
}

TEST_F(Balance, LaterStoriesAreWonAtTheirLevelAndLostAtHalfOfIt) {
    const StoryResCfg& campaign = *ResPool::getStoryResCfg();
    // Starts at the third story, and the finale stands for each story in both difficulties.
    for (uint32_t index = 2; index < campaign.getNormalStoryCount(); ++index) {
        for (const uint32_t storyId : {campaign.getNormalStoryId(index), campaign.getExpertStoryId(index)}) {
            const uint32_t finale = sectionsOf(storyId).back();
            EXPECT_GE(countWins(finale, 5, monsterLevelOf(finale)), kTries / 2) << finale;
            // The division rounds down, so monsters of level 25 meet heroes of level 12, who must
            // not win once.
            EXPECT_EQ(countWins(finale, 5, monsterLevelOf(finale) / 2), 0u) << finale;
        }
    }
}

}  // namespace
