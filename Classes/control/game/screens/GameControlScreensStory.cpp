// The campaign, formations, battle results and sweeps.
#include "control/GameControl.h"
#include "ui/story/assist/AssistFriends.h"
#include "ui/story/formation/FormationLayer.h"
#include "ui/story/formation/FormationView.h"
#include "ui/story/list/ScriptLayer.h"
#include "ui/story/list/SectionLayer.h"
#include "ui/story/result/BattleEnd.h"
#include "ui/story/sweep/SweepLayer.h"

void GameControl::switchScriptLayer(uint32_t tab) {
    beginHome();
    slideInScreen(ScriptLayer::create(tab));
}

// The section screen needs the story's type as well, which is looked up from storyId. The friend
// application comes up only when noApply is false and userId is not 0: (3, false, 7) passes 7 on,
// while (3, true, 7) and (3, false, 0) show the section alone.
void GameControl::switchSectionLayer(uint32_t storyId, bool noApply, uint32_t userId) {
    beginHome();
    slideInScreen(SectionLayer::create(storyId, getStoryType(storyId)));
    if (!noApply && userId != 0) updateForForm(kTagApplyFriend, 0, kFormRefresh, userId);
}

void GameControl::switchAssistFriends() {
    beginHome();
    slideInScreen(AssistFriends::create());
}

void GameControl::switchFormationLayer() {
    beginHome(Bars::kBottomOnly);
    showScreen(FormationLayer::create());
}

void GameControl::switchToFormationView() {
    beginSubScreen(Bars::kBottomOnly);
    showScreen(FormationView::create());
}

// No beginHome or beginSubScreen comes first, unlike the other screens here: the result is added
// as a layer through addLayer.
void GameControl::loadBattleEnd() {
    addLayer(BattleEnd::create(), true, false);
}

void GameControl::switchSweepLayer(uint32_t storyId, uint32_t sectionId) {
    beginHome();
    showScreen(SweepLayer::create(storyId, sectionId));
}
