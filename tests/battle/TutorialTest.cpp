/*
 * Plays the opening battle of the tutorial frame by frame, with its cut scenes and dialogues. The
 * tests find the guide layer on the running scene and take its presence as the sign that a cut
 * scene or dialogue is showing. They wait for conditions on its sprites, or skip the cut scenes
 * and tap through the dialogues until the battle ends. The guide step ties the two together, as it
 * tells how far the battle has come.
 */
#include "battle/tutorial/BattleGuideLayer.h"
#include "stage/input/TouchDispatcher.h"
#include "tests/battle/SampleBattle.h"

namespace {

using stage::Node;
using stage::Vec2;

class Tutorial : public SampleBattle {
protected:
    static constexpr uint32_t kOpeningSection = 29900001;

    void startOpening(const Growth& growth = {60, kQualityPurple, 5}) {
        GuideManage::getManage()->setCurStep(GuideManage::GuideStep{});
        // The starters begin the fight, and the two further kinds wait on the bench.
        start(kOpeningSection, kFirstFormation, addHeroes(kStarters, growth), addHeroes(playableKinds(3, 2), growth),
              BattleStatus::kBattleGuide);
        stepFrame();
    }

    // Null while the layer is off the screen.
    static BattleGuideLayer* layer() {
        // Searched anew at each call, so a test that needs the layer after its removal has to hold
        // a reference.
        for (Node* node : director().getRunningScene()->listInDrawOrder()) {
            if (auto* guide = dynamic_cast<BattleGuideLayer*>(node)) return guide;
        }
        return nullptr;
    }

    // Gives the frames that it took.
    static int playUntil(const std::function<bool()>& done) {
        constexpr int kLongestScene = 6000;
        int frames = 0;
        // The condition is checked before each frame, so one that holds already gives 0.
        for (; frames < kLongestScene && !done(); ++frames) stepFrame();
        EXPECT_LT(frames, kLongestScene) << "stalled";
        return frames;
    }

    static void tapThroughDialogue() {
        if (layer()) director().getTouchDispatcher()->tap({360, 640});
    }
};

TEST_F(Tutorial, FadesCutTheirFractionsAndTheMoonArrivesAsItShrinks) {
    startOpening();
    // The references keep the sprites alive after the layer has let go of them, which is what the
    // wait for a moon without a parent looks for.
    const stage::RefPtr<Node> prologue = layer()->getSprite(10);
    const stage::RefPtr<Node> moon = layer()->getSprite(12);
    playUntil([&] { return prologue->isVisible(); });
    EXPECT_EQ(moon->getOpacity(), 30);
    EXPECT_EQ(playUntil([&] { return prologue->getOpacity() == 255; }), 255);

    playUntil([&] { return !moon->getParent(); });
    const Node* smallMoon = layer()->getSprite(28);
    EXPECT_EQ(moon->getPosition(), Vec2(624, 780));
    // The big moon must have shrunk to the width of the small one, or its size would jump when
    // they change places.
    EXPECT_NEAR(moon->getScale(), smallMoon->getContentSize().width / moon->getContentSize().width, 0.01);

    const stage::RefPtr<Node> horizon = layer()->getSprite(22);
    playUntil([&] { return horizon->getOpacity() == 255; });
    playUntil([&] { return horizon->getOpacity() == 253; });
    // At two a frame, 126 frames take 253 down to 1, and the 127th reaches 0.
    EXPECT_EQ(playUntil([&] { return horizon->getOpacity() == 0; }), 127);
}

TEST_F(Tutorial, CutScenesWithoutPicturesStillHandOverToTheBattle) {
    m_folders.useEmptyPackage();
    startOpening();
    playUntil([] { return !layer(); });
    EXPECT_EQ(field().getGuideStep(), 1u);
}

TEST_F(Tutorial, SkippingInTheSecondCutSceneDropsEveryPicture) {
    startOpening();
    // Held so that the layer can still be asked for sprites once it is off the screen.
    const stage::RefPtr<BattleGuideLayer> guide = layer();
    playUntil([&] { return guide->getSprite(33)->isVisible(); });
    control()->skipGuideAni();
    EXPECT_FALSE(layer());
    EXPECT_FALSE(guide->getSprite(404));
    stepFrame();
    EXPECT_EQ(field().getState(), kStatePlayerAppear);
}

TEST_F(Tutorial, ABenchHeroJoinsBeforeTheDialogueOfEachLaterWave) {
    startOpening();
    control()->skipGuideAni();
    std::map<uint32_t, uint32_t> fightersAtStep;
    play([&] {
        // Noted before the tap, which may take the layer away. A newcomer counts at the first
        // dialogue of his wave: three fighters up to step 4, four from 6, five from 10.
        if (layer()) fightersAtStep[field().getGuideStep()] = field().getPlayerTeam()->getFightMemberCount();
        tapThroughDialogue();
    });
    EXPECT_EQ(fightersAtStep, (std::map<uint32_t, uint32_t>{{2, 3}, {4, 3}, {6, 4}, {8, 4}, {10, 5}, {12, 5}}));
}

TEST_F(Tutorial, ALostBattleEndsAfterTheNextDialogue) {
    // Level 1 and white, too weak to win. The battle is lost after the first dialogues, and the
    // one at step 4 still has to be tapped away before it ends.
    startOpening({1, kQualityWhite});
    control()->skipGuideAni();
    uint32_t lastDialogue = 0;
    play([&] {
        if (layer()) lastDialogue = field().getGuideStep();
        tapThroughDialogue();
    });
    EXPECT_EQ(lastDialogue, 4u);
    EXPECT_FALSE(record().getIsWin());
}

}  // namespace
