/*
 * Builds single config records from Row values and checks what their getters derive, without a
 * database. The cases cover the references a record declares, the answers given past the end of a
 * list, and the fixed mappings and curves of the rule classes. Tests share no state; in the troop
 * test the log must be capturing before the records are constructed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/equip/SancRes.h"
#include "config/hero/HeroRes.h"
#include "config/media/AnimationRes.h"
#include "config/mission/MissionResCfg.h"
#include "config/player/PlayerResCfg.h"
#include "config/player/UnlockFunctionRes.h"
#include "config/shop/MallRes.h"
#include "config/skill/SkillRes.h"
#include "config/skill/SkillResCfg.h"
#include "config/story/LineupRes.h"
#include "config/story/LineupResCfg.h"
#include "config/story/TroopRes.h"
#include "config/welfare/SignRes.h"
#include "tests/support/CapturedLog.h"

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Records, DeclareTheirReferencesInOrder) {
    const HeroRes hero({.iconName = {"i0", "i1", "i2", "i3"},
                        .skillId = {3, 4, 5, 0},
                        .sancResId = 1,
                        .relationId = {5, 0, 7, 0},
                        .cardName = {"c0", "c1", "c2", "c3"},
                        .normalSkillId = 2});
    // The order is sancResId, normalSkillId, then the four skill slots, where the empty one stays
    // as 0.
    EXPECT_THAT(hero.getCallId(), ElementsAre(1, 2, 3, 4, 5, 0));
    EXPECT_THAT(hero.getCallString(), ElementsAre("i0", "c0", "i1", "c1", "i2", "c2", "i3", "c3"));
    // Counting stops at the first 0, so the 7 behind the gap is left out.
    EXPECT_EQ(hero.getRelationCount(), 1);

    const AnimationRes animation({.playSubAni = {2}, .flySubAni = {1}, .hitSubAni = {3}});
    // Fly comes before play and play before hit, unlike the order in the row.
    EXPECT_THAT(animation.getCallId(), ElementsAre(1, 2, 3));

    SignRes month(1);
    month.setDayDropItemId({1, 2});
    month.setDropItemId5({3});
    EXPECT_THAT(month.getCallId(), ElementsAre(1, 2, 3));
}

TEST(Records, AnswerNothingBeyondTheirLists) {
    const HeroRes hero({.iconName = {"a", "b", "c", "d"}, .hurtType = HeroAtkType(9)});
    EXPECT_EQ(hero.getIconName(kQualityUniversal), "");
    EXPECT_EQ(hero.getCardCharactor(), "");

    const SkillRes skill({.skillEffectList = {1, 2}, .skillEffectIndexList = {1}});
    EXPECT_EQ(skill.getDescription(5), "无");
    EXPECT_EQ(skill.getSkillEffectIndex(1), 0u);
    EXPECT_EQ(skill.getSkillEffect(2), nullptr);
    EXPECT_EQ(SkillResCfg({.synthScroll = {5, 5, 5, 5}}).getSynthScroll(kSkillLv5), 0u);

    // The fallback here is 13, not 0.
    EXPECT_EQ(SancRes(SancRes::Row{}).getProperty(2), 13u);
    EXPECT_EQ(MallRes({.totalSupply = {3}}).getTotalSupply(1), 0u);
    // The conditions present decide the count, not the stored targetCount of 4.
    EXPECT_EQ(UnlockFunctionRes({.targetCount = 4, .conditions = {{0, 10}}}).getTargetCount(), 1u);
    EXPECT_EQ(AnimationRes({.flyPlayTime = 5}).getFlyPlayTime(), 0u);
}

TEST(Missions, MapEventsToTargetTypesAndBack) {
    EXPECT_THAT(MissionResCfg::getTargetType(4012), ElementsAre(3, 24, 25, 26, 29));
    EXPECT_THAT(MissionResCfg::getTargetType(4017), ElementsAre(3, 24, 25, 26));
    EXPECT_THAT(MissionResCfg::getTargetType(2026), ElementsAre(5, 23));
    EXPECT_THAT(MissionResCfg::getTargetType(120281), ElementsAre(12));
    EXPECT_THAT(MissionResCfg::getTargetType(120283), IsEmpty());
    // Both events that list 24 above come back here, so the two directions have to be changed
    // together.
    EXPECT_THAT(MissionResCfg::getTargetEvent(24), ElementsAre(4012, 4017));
    EXPECT_THAT(MissionResCfg::getTargetEvent(30), IsEmpty());

    const MissionResCfg rules({.accessType = IdList(40, 9)});
    EXPECT_EQ(rules.getAccessType(30), 9u);
    // The list holds 40 entries, yet 31 already reads as 0: the index has its own limit besides
    // the list's length.
    EXPECT_EQ(rules.getAccessType(31), 0u);
    EXPECT_EQ(rules.getJumpType(0), 0u);
}

TEST(Formations, KnowTheirBooksAndCounters) {
    const LineupResCfg rules({.normalLineupResId = 6, .lineupResId = {1, 2, 3, 4, 5}});
    // Each row is id, type, book, paper. The type is the position in lineupResId, with
    // normalLineupResId following as 5. For the first five the paper is book + 5; the normal
    // formation has 31 for both.
    const uint32_t cases[][4] = {{1, 0, 17, 22}, {2, 1, 19, 24}, {3, 2, 20, 25},
                                 {4, 3, 16, 21}, {5, 4, 18, 23}, {6, 5, 31, 31}};
    for (const auto& [id, type, book, paper] : cases) {
        EXPECT_EQ(rules.getLineupType(id), type);
        EXPECT_EQ(rules.getLineupBookType(id), book);
        EXPECT_EQ(rules.getLineupPaperType(id), paper);
    }

    const LineupRes formation({.refrainList = {{2, 10}, {2, 20}}});
    // Two entries share key 2, and the first one wins.
    EXPECT_EQ(formation.getLayoutAddHurt(2), 10u);
    EXPECT_EQ(formation.getLayoutAddHurt(3), 0u);
}

// The check runs during construction, so a temporary is enough. 33006000 objects to five monsters
// and 33001000 to four; six passes for both. Comparing the whole log also proves that the accepted
// sizes stay silent.
TEST(Troops, ComplainWhenTheirSizeDoesNotFitTheFormation) {
    const CapturedLog log;
    for (const uint32_t formation : {33006000u, 33001000u}) {
        for (const size_t size : {4, 5, 6}) TroopRes({.id = 1, .lineupResId = formation, .monsterList = IdList(size)});
    }
    EXPECT_EQ(log.text(), "TroopRER_ERROR: 1, 5, 33006000\nTroopRER_ERROR: 1, 4, 33001000\n");
}

TEST(Goods, CostTheFullPriceWhileTheSwitchIsSet) {
    MallRes goods({.originalPrice = 100, .currentPrice = 50});
    EXPECT_EQ(goods.getCurPrice(), 50u);
    goods.setUsedOrigiPrice(true);
    EXPECT_EQ(goods.getCurPrice(), 100u);
}

// These curves take just a level and need no configured row, so the expected numbers are tied to
// code, not to data.
TEST(PlayerRules, GiveTheFixedLevelCurves) {
    EXPECT_EQ(PlayerResCfg::getPlayerUpgradeExp(30), 390);
    EXPECT_EQ(PlayerResCfg::getPlayerUpgradeExp(31), 460);
    EXPECT_EQ(PlayerResCfg::getPlayerUpgradeExp(40), 1600);
    EXPECT_EQ(PlayerResCfg::getPlayerLeaderShip(10), 40);
    EXPECT_EQ(PlayerResCfg::getPlayerEquBag(1), 19);
    EXPECT_EQ(PlayerResCfg::getPlayerFriendBag(1), 20);
    EXPECT_EQ(PlayerResCfg::getPlayerStamina(150), 120);
}
