/*
 * Runs complete battles through the real scene and driver, and checks what must hold whatever the
 * dice do: they end, the cards come to rest, and speed, stars and drops are recorded. Player state
 * such as level, stars, captain or stored speed is written first, because the start of a battle
 * reads it. The battle is then played frame by frame or skipped, and the record is read
 * afterwards. Several tests run without pictures, where the battle has to work just the same.
 */
#include "battle/view/BattleCard.h"
#include "config/pool/ResIdCfgPool.h"
#include "config/story/LineupRes.h"
#include "tests/battle/SampleBattle.h"

#include <set>

namespace {

class WholeBattle : public SampleBattle {
protected:
    static constexpr Growth kVeteran = {30, kQualityPurple};

    // At the start of a round nothing moves: the living rest on their places, and the fallen are gone.
    static void expectFieldAtRest() {
        // In the other states cards may be on the move. The assertions return from this helper
        // alone, so the caller has to ask HasFailure() afterwards.
        if (field().getState() != kStateRoundBegin) return;
        for (const BattleTeam* team : field().getCurrentTeams()) {
            for (const BattleHero* hero : team->getLivingFighters()) {
                const BattleCard* card = hero->getSprite();
                ASSERT_TRUE(card->getParent());
                ASSERT_EQ(card->getPosition(), control()->getCoordinate(control()->getHeroLayout(hero)));
                // Whole turns count as upright: a card that has spun to 720 degrees is at rest.
                ASSERT_EQ(std::fmod(card->getRotation(), 360), 0);
                ASSERT_EQ(card->getCardScale(), 1);
                ASSERT_EQ(card->getAnchorPoint(), stage::kAnchorMiddle);
            }
        }
    }

    static void expectFallenGone() {
        if (field().getState() != kStateWaveBegin) return;
        // Looks at the waves before the current one, whose enemies must all be off the scene by
        // now.
        for (uint32_t wave = 1; wave < field().getCurWave(); ++wave) {
            for (const BattleHero* enemy : field().getEnemyTeam(wave)->getMembers()) {
                ASSERT_FALSE(enemy->getSprite()->getParent());
            }
        }
    }

    static void setStars(uint32_t sectionId, uint32_t stars) {
        NormalSectionStatus status;
        status.setResId(sectionId);
        status.setPassStar(stars);
        StatusManage::getStatusManage()->setNormalSectionStatus(status);
    }
};

TEST_F(WholeBattle, EveryHeroAndFormationPlaysToTheEndAtEverySpeed) {
    const IdList formations = ResPool::getLineupResPool()->getKey();
    const IdList sections = {29006006, 29105003, 29006003, 29104002, 29106001, 29005006};
    std::set<uint32_t> kindsSeen;
    for (uint32_t i = 0; i < formations.size(); ++i) {
        SCOPED_TRACE(formations[i]);
        const size_t places = ResPool::getLineupResPool()->getRes(formations[i])->getLineupPoint().size();
        // Starts after the kinds already used, so that each formation brings new ones on until all
        // have played.
        const IdList kinds = playableKinds(kindsSeen.size(), places);
        kindsSeen.insert(kinds.begin(), kinds.end());

        for (const uint32_t speed : {1, 2, 3}) {
            SCOPED_TRACE(speed);
            // Gives every pairing its own repeatable dice: 1, 2, 3 for the first formation, 4, 5,
            // 6 for the second.
            seed(3 * i + speed);
            UserInfo::getInstance()->setBattleSpeed(speed);
            // The speed shifts the section too, so one formation meets three different sections.
            start(sections[(i + speed) % sections.size()], formations[i], addHeroes(kinds, kVeteran),
                  addHeroes(kStarters, kVeteran));
            ASSERT_EQ(control()->getSpeed(), speed);
            play([] {
                expectFieldAtRest();
                expectFallenGone();
            });
            // Stops at the first broken battle instead of repeating its failures in those that
            // follow.
            ASSERT_FALSE(HasFailure());
        }
    }
    // Proves that the loop has left out no kind below this id.
    EXPECT_EQ(kindsSeen.size(),
              std::ranges::count_if(ResPool::getHeroPool()->getKey(), [](uint32_t id) { return id < 13100000; }));
}

TEST_F(WholeBattle, EverySectionCanBeSkippedEvenWithoutItsPictures) {
    m_folders.useEmptyPackage();
    uint32_t number = 0;
    for (const uint32_t sectionId : ResPool::getSectionResPool()->getKey()) {
        SCOPED_TRACE(sectionId);
        seed(++number);
        start(sectionId, kFirstFormation, addHeroes(playableKinds(number, 5), kVeteran),
              addHeroes(kStarters, kVeteran));
        // Somewhere between the entry and the first attacks.
        for (uint32_t frame = 0; frame < number * 4; ++frame) stepFrame();
        skip();
        ASSERT_FALSE(HasFailure());
    }
}

TEST_F(WholeBattle, NeitherMissingPicturesNorOddFrameTimesStallIt) {
    m_folders.useEmptyPackage();
    start(29003006, kFirstFormation, addHeroes(playableKinds(3, 5), kVeteran));
    // Puts an empty frame between frames of a quarter of a second, so that both a step of zero and
    // a very long one occur throughout.
    play([] { stepFrame(0); }, 0.25f);
    EXPECT_TRUE(record().getIsWin());
}

TEST_F(WholeBattle, TheBenchReplacesTheFallenAndCostsAStar) {
    m_folders.useEmptyPackage();
    // The lone fighter is made to fall, and the strong one from the bench wins. That one loss
    // takes the third star.
    start(29002001, kSmallFormation, addHeroes({kStarters[0]}, {1, kQualityWhite}),
          addHeroes({kStarters[1]}, {60, kQualityPurple, 5}));
    EXPECT_EQ(skip(), 2u);
}

// At level 1 a stored 3 starts as 2 and the next tap wraps to 1; a stored 0 starts as 1. The
// evolve step starts at 2 even where 1 is stored, and also has 2 as its top. At level 60 after the
// tutorial the stored speed holds, and 3 wraps to 1.
TEST_F(WholeBattle, StartsAtTheStoredSpeedAndRemembersTheLastOne) {
    m_folders.useEmptyPackage();
    const struct {
        uint32_t level;
        GuideManage::GuideStep step;
        uint32_t stored;
        uint32_t atStart;
        uint32_t storedAfterOneTap;
    } cases[] = {
        {60, GuideManage::kGuideDone, 2, 2, 3},   {60, GuideManage::kGuideDone, 3, 3, 1},
        {1, GuideManage::kGuideDone, 3, 2, 1},    {1, GuideManage::kGuideDone, 0, 1, 2},
        {60, GuideManage::kGuideEvolve, 1, 2, 1},
    };
    for (const auto& test : cases) {
        setPlayerLevel(test.level);
        GuideManage::getManage()->setCurStep(test.step);
        UserInfo::getInstance()->setBattleSpeed(test.stored);
        start(kFirstSection, kSmallFormation, addHeroes(kStarters, kVeteran));
        EXPECT_EQ(control()->getSpeed(), test.atStart);
        control()->nextSpeed();
        skip();
        EXPECT_EQ(UserInfo::getInstance()->getBattleSpeed(), test.storedAfterOneTap);
    }
}

// On a normal section three stars open skipping in round 2 and two in round 10; without stars VIP
// level 4 opens it in round 5, yet level 99 does not. An activity does not open it even with three
// stars.
TEST_F(WholeBattle, SkippingOpensByStarsAndVipLevel) {
    constexpr int kNever = -1;
    const struct {
        StoryType type;
        uint32_t stars;
        uint16_t vip;
        int round;
    } cases[] = {
        {kStoryNormal, 3, 0, 2}, {kStoryNormal, 2, 0, 10},      {kStoryNormal, 0, 4, 5},
        {kStoryExpert, 3, 1, 8}, {kStoryNormal, 0, 99, kNever}, {kStoryActivity, 3, 10, kNever},
    };
    m_folders.useEmptyPackage();
    for (const auto& test : cases) {
        setStars(kFirstSection, test.stars);
        player().setVipLv(test.vip);
        record().setStoryType(test.type);
        start(kFirstSection, kSmallFormation, addHeroes(kStarters, kVeteran));

        // Stepped without the driver, the field hurts nobody.
        while (!field().isSkipBattle() && field().getState() != kStateBattleOver) field().updateBattle(0);
        // The loop ends either at the round that opens skipping or at the end of the battle, which
        // stands for never.
        EXPECT_EQ(field().isSkipBattle() ? static_cast<int>(field().getCurRound()) : kNever, test.round);
        skip();
    }
}

TEST_F(WholeBattle, TheTutorialsFightsYieldWhatItsNextStepsNeed) {
    m_folders.useEmptyPackage();
    const auto dropsOfKind = [](ResItemType type) {
        int count = 0;
        for (int i = 0; i < record().getDropItemCount(); ++i) {
            // The comparison counts as 1 or 0.
            count += ResPool::getResIdCfgPool()->getResType(record().getDropItem(i).getContentResId()) == type;
        }
        return count;
    };
    for (const uint32_t starter : kStarters) {
        const IdList team = addHeroes({starter}, {1, kQualityGreen});
        // The captain decides which hero cards the tutorial lets through, so he has to be named
        // before the start.
        player().setCaptain(team.front());
        GuideManage::getManage()->setCurStep(GuideManage::kGuideFirstWin);
        start(kFirstSection, kSmallFormation, team);
        EXPECT_GT(skip(), 0u);
        EXPECT_EQ(dropsOfKind(kResDropHero), 2);
    }

    GuideManage::getManage()->setCurStep(GuideManage::kGuideDone);
    UnlockStatusManage::getUnlockStatusManage()->initData();
    start(29001002, kSmallFormation, addHeroes(kStarters, kVeteran));
    skip();
    EXPECT_GE(dropsOfKind(kResDropEqu), 1);
}

TEST_F(WholeBattle, ABattleWithoutOpponentsOrHeroesReturnsAsLost) {
    const IdList team = addHeroes(kStarters, kVeteran);
    // First a section that does not exist with good heroes, then a good section with a hero that
    // does not exist. Either way there is no battle to control after one frame, and no scene is
    // left behind on the stack.
    for (const auto& [sectionId, heroes] : {std::pair{4242u, team}, {kFirstSection, IdList{4242}}}) {
        start(sectionId, kSmallFormation, heroes);
        stepFrame();
        EXPECT_FALSE(control());
        EXPECT_FALSE(record().getIsWin());
        EXPECT_EQ(director().getSceneCount(), 1);
    }

    // An unknown id next to a known one is just left out, on the bench as well.
    start(kFirstSection, kSmallFormation, {4242, team[0]}, {4242});
    EXPECT_EQ(field().getPlayerTeam()->getMemberCount(), 1u);
    EXPECT_EQ(field().getEnemyTeam(2)->getFightMember(1)->getItemId(), 6u);
}

}  // namespace
