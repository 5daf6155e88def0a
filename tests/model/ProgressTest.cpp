/*
 * Checks what a player's progress opens: story sections, functions, bench places, and the tutorial
 * and tab state. Section wins are recorded in StatusManage, and UnlockStatusManage weighs them
 * with the player's level and VIP level against the conditions in ResPool. Its initData evaluates
 * everything at once from the current state, while flushUnlockStatus reports what a single event
 * has just opened. Rows and player values therefore have to be set before initData runs.
 */
#include <gtest/gtest.h>
#include <tuple>
#include <utility>
#include <vector>

#include "config/ResPool.h"
#include "config/player/UnlockFunctionRes.h"
#include "config/story/StoryRes.h"
#include "model/progress/GuideManage.h"
#include "model/progress/LayerStatus.h"
#include "model/progress/UnlockStatusManage.h"
#include "model/story/ExpertStoryStatus.h"
#include "model/story/NormalSectionStatus.h"
#include "model/story/NormalStoryStatus.h"
#include "model/story/StatusManage.h"
#include "tests/model/SmallGame.h"

namespace {

class Progression : public SmallGame {
protected:
    using Unlock = UnlockFunctionRes;
    using Functions = std::vector<Unlock::FunctionType>;

    static constexpr uint32_t kStory = 13001;

    static StatusManage& status() { return *StatusManage::getStatusManage(); }
    static UnlockStatusManage& unlocks() { return *UnlockStatusManage::getUnlockStatusManage(); }

    static void win(uint32_t sectionId, uint32_t stars) {
        NormalSectionStatus section;
        section.setResId(sectionId);
        section.setPassStar(stars);
        status().setNormalSectionStatus(section);
    }

    // The row id is built from the function, so adding the same function twice in a test would aim
    // at the same id.
    static void addUnlock(Unlock::FunctionType function, std::vector<Unlock::Condition> conditions) {
        add(ResPool::getUnlockResPool(),
            {.id = idOf(kResUnlock, function), .functionType = function, .conditions = std::move(conditions)});
    }
};

// Sections open in the order of the story's list, 3, 1, 2, not by number. Winning 3 opens 1; the
// win in 2 adds nothing while 1 is not won, so the list stops at {3, 1}.
TEST_F(Progression, AWinOpensTheNextSection) {
    add(ResPool::getStoryResPool(), {.id = kStory, .sectionList = {3, 1, 2}});
    EXPECT_EQ(status().getValidNormalSectionList(kStory), IdList{3});
    EXPECT_EQ(status().getNormalSectionStatus(3), nullptr);
    win(3, 3);
    win(2, 2);
    EXPECT_EQ(status().getValidNormalSectionList(kStory), (IdList{3, 1}));
    EXPECT_EQ(status().getValidExpertSectionList(kStory), IdList{3});
    EXPECT_EQ(status().getValidActivitySectionList(kStory), (IdList{3, 1, 2}));
    EXPECT_EQ(status().getValidNormalSectionList(kStory + 1), IdList{});

    NormalStoryStatus story;
    story.setResId(kStory);
    // Stars add up over the sections won, 3 + 2 = 5, out of 3 for each of three sections. The
    // story passes once 1 is won too, even with a single star, which brings the sum to 6.
    EXPECT_EQ(std::tuple(story.getIsPass(), story.getPassStar(), story.getMaxStar()), std::tuple(false, 5u, 9u));
    win(1, 1);
    story.setResId(kStory);
    EXPECT_EQ(std::tuple(story.getIsPass(), story.getPassStar(), story.getMaxStar()), std::tuple(true, 6u, 9u));
    ExpertStoryStatus expert;
    // The expert story counts its own stars, so the normal wins do not show here.
    expert.setResId(kStory);
    EXPECT_EQ(expert.getPassStar(), 0u);
}

// One fulfilled condition is enough. At level 5 the sweep opens through VIP 3 and still reports 10
// as its unlock level, the assist opens through the win in section 7, and the arena, which needs
// level 6, stays shut.
TEST_F(Progression, AnyConditionOpensAFunctionAtLogin) {
    addUnlock(Unlock::kFunctionSweep, {{Unlock::kUnlockByLevel, 10}, {Unlock::kUnlockByVip, 3}});
    addUnlock(Unlock::kFunctionAssist, {{Unlock::kUnlockBySection, 7}});
    addUnlock(Unlock::kFunctionArena, {{Unlock::kUnlockByLevel, 6}});
    player().setPlayerLv(5);
    player().setVipLv(3);
    win(7, 1);
    unlocks().initData();
    EXPECT_TRUE(unlocks().isOpen(Unlock::kFunctionSweep));
    EXPECT_EQ(unlocks().getUnlockStatus(Unlock::kFunctionSweep)->getUnlockLV(), 10u);
    EXPECT_TRUE(unlocks().isOpen(Unlock::kFunctionAssist));
    EXPECT_FALSE(unlocks().isOpen(Unlock::kFunctionArena));
    EXPECT_EQ(unlocks().getUnlockStatus(Unlock::kFunctionNone), nullptr);
}

TEST_F(Progression, ALevelOpensItsOwnFunctionOnce) {
    addUnlock(Unlock::kFunctionRefinery, {{Unlock::kUnlockByLevel, 15}});
    // Level 14 is passed as well, yet the flush for level 15 must not report it, since it looks
    // for the exact value. The section condition holds the same number 15 to show that the kind of
    // condition is compared too.
    addUnlock(Unlock::kFunctionArena, {{Unlock::kUnlockByLevel, 14}, {Unlock::kUnlockBySection, 15}});
    unlocks().initData();
    EXPECT_EQ(unlocks().flushUnlockStatus(Unlock::kUnlockByLevel, 15), Functions{Unlock::kFunctionRefinery});
    EXPECT_EQ(unlocks().flushUnlockStatus(Unlock::kUnlockByLevel, 15), Functions{});
    EXPECT_EQ(unlocks().flushUnlockStatus(Unlock::kUnlockBySection, 15), Functions{Unlock::kFunctionArena});
}

TEST_F(Progression, AFetchedStateTellsWhatALevelOpenedAsAFlushWould) {
    addUnlock(Unlock::kFunctionRefinery, {{Unlock::kUnlockByLevel, 15}});
    addUnlock(Unlock::kFunctionArena, {{Unlock::kUnlockByLevel, 15}});
    addUnlock(Unlock::kFunctionSweep, {{Unlock::kUnlockByLevel, 15}, {Unlock::kUnlockByVip, 3}});
    player().setVipLv(3);
    unlocks().initData();
    // A copy taken before anything opens; opensAmong needs it later, when the state itself no
    // longer tells what was closed.
    const Functions closed = unlocks().getClosed();
    const Functions flushed = unlocks().flushUnlockStatus(Unlock::kUnlockByLevel, 15);
    // Refinery and arena. The sweep also names level 15 but was already open through VIP 3, so it
    // is not news.
    EXPECT_EQ(flushed.size(), 2u);

    player().setPlayerLv(15);
    // Opens both functions without reporting them, so the flush that follows finds nothing.
    // Comparing the earlier copy with the level gives the same list, in the same order, as the
    // flush did.
    unlocks().initData();
    EXPECT_EQ(unlocks().flushUnlockStatus(Unlock::kUnlockByLevel, 15), Functions{});
    EXPECT_EQ(unlocks().opensAmong(closed, Unlock::kUnlockByLevel, 15), flushed);
    EXPECT_EQ(unlocks().opensAmong(closed, Unlock::kUnlockByVip, 3), Functions{});
}

TEST_F(Progression, TheThirdBenchPlaceOpensWithTheSecondUnlessItHasItsOwnCondition) {
    addUnlock(Unlock::kFunctionBench1, {{Unlock::kUnlockByLevel, 50}});
    addUnlock(Unlock::kFunctionBench2, {{Unlock::kUnlockByLevel, 55}});
    // Runs initData for each level, so the count is worked out afresh and can fall as well as
    // rise.
    const auto placesAt = [](uint16_t level) {
        player().setPlayerLv(level);
        unlocks().initData();
        return player().getCurMaxSlaveCount();
    };
    EXPECT_EQ(placesAt(50), 1);
    // Without a row of its own the third place comes with the second, which makes 1 jump to 3.
    // Once bench 3 has its row for level 60, level 55 gives 2.
    EXPECT_EQ(placesAt(55), 3);
    addUnlock(Unlock::kFunctionBench3, {{Unlock::kUnlockByLevel, 60}});
    EXPECT_EQ(placesAt(55), 2);
    EXPECT_EQ(placesAt(60), 3);
}

// Finishing the step moves on to kGuideLineup and sets the sub-step back to 0. A second
// GuideManage::init must leave that in place, whereas LayerStatus::init returns the mail tab to
// kMailTabStrength.
TEST_F(Progression, ASecondInitKeepsTheTutorialButForgetsTheTabs) {
    GuideManage::getManage()->nextSubStep();
    GuideManage::getManage()->finishCurStep();
    LayerStatus::getInstance()->setEmailListStat(LayerStatus::kMailTabSystem);
    GuideManage::init();
    LayerStatus::init();
    EXPECT_EQ(GuideManage::getManage()->getCurStep(), GuideManage::kGuideLineup);
    EXPECT_EQ(GuideManage::getManage()->getSubStep(), 0u);
    EXPECT_EQ(LayerStatus::getInstance()->getEmailListStat(), LayerStatus::kMailTabStrength);
}

}  // namespace
