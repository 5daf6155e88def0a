// The tutorial: where it stands, and where it goes on after a restart.
#include "control/GameControl.h"

#include "control/MainControl.h"
#include "control/game/Shortcuts.h"
#include "model/progress/GuideManage.h"
#include "model/story/StatusManage.h"
#include "ui/story/list/ScriptList.h"

using namespace shortcuts;

namespace {

constexpr int kEvolutionTab = 1;

GuideManage& guide() {
    return *GuideManage::getManage();
}

// A win of the story lesson that the server holds has passed its section. The heroes held tell nothing: the server may
// give one by itself.
bool holdsFirstWin() {
    return progress().isPassSection(ScriptList::kFirstSectionId);
}

}  // namespace

// The server may have stored a step's effect but not its end, so what it holds of the deed decides whether the step is
// still to do.
void GameControl::resumeTutorial() {
    guide().setCurStep(player().getGuideStep());
    bool evolvesCaptain = false;

    switch (guide().getCurStep()) {
        case GuideManage::kGuideBattle:
            if (switchToGuide() == 0) return;
            finishCurStep();
            break;
        case GuideManage::kGuideSummon:
        case GuideManage::kGuideLineup:
            if (showsCurStepDone()) finishCurStep();
            break;
        // The story lesson's battle and the praise of its win report their steps with no answer awaited, so either
        // report may have gone astray, and an earlier version stored the growth lesson's step on praising a win that
        // the server refused: the win that the server holds, which brought the card that the lesson swallows, decides.
        case GuideManage::kGuideStory:
        case GuideManage::kGuideFirstWin:
        case GuideManage::kGuideUpgrade:
            if (!holdsFirstWin()) {
                backToStoryLesson();
                break;
            }
            guide().setCurStep(GuideManage::kGuideUpgrade);
            evolvesCaptain = showsCurStepDone();
            if (evolvesCaptain) guide().setCurStep(GuideManage::kGuideEvolve);
            break;
        case GuideManage::kGuideEvolve:
            evolvesCaptain = !showsCurStepDone();
            if (!evolvesCaptain) finishCurStep();
            break;
        default: break;
    }

    removeAllLayers();
    if (evolvesCaptain) {
        // The lesson's own way to the captain passes the hero bag, and Back leads there as it does then.
        switchToHeroBag();
        switchToUELayer(player().getCaptain(), kEvolutionTab, kTagUESwitch);
    } else {
        switchToHallLayer();
    }
}

bool GameControl::showsCurStepDone() const {
    const Hero* captain = getHero(player().getCaptain());
    switch (guide().getCurStep()) {
        case GuideManage::kGuideSummon: return !m_rareSummonFree;
        case GuideManage::kGuideLineup: return player().getMasterHeroCount() != 1;
        case GuideManage::kGuideUpgrade: return captain && captain->getLv() != 1;
        // Without a captain there is nothing left to evolve.
        case GuideManage::kGuideEvolve: return !captain || captain->getQuality() != kQualityGreen;
        default: return false;
    }
}

bool GameControl::getkDebug() const {
    return getCurStep() < static_cast<int>(GuideManage::kGuideDone);
}

int GameControl::getCurStep() const {
    return static_cast<int>(guide().getCurStep());
}

int GameControl::getSubStep() const {
    return static_cast<int>(guide().getSubStep());
}

void GameControl::nextSubStep() {
    guide().nextSubStep();
}

int GameControl::getLessonSubStep(uint32_t guideStep) const {
    return getCurStep() == static_cast<int>(guideStep) ? getSubStep() : -1;
}

bool GameControl::passLessonSubStep(uint32_t guideStep, int subStep) {
    if (getLessonSubStep(guideStep) != subStep) return false;
    nextSubStep();
    return true;
}

void GameControl::finishCurStep() {
    guide().finishCurStep();
    m_guideStepReported = guide().getCurStep();
    MainControl::postGuideStep(m_guideStepReported);
}

// The server keeps the furthest step reported, that of the first win, and a new login brings the player back here too.
void GameControl::backToStoryLesson() {
    guide().setCurStep(GuideManage::kGuideStory);
}

void GameControl::backToSummonLesson() {
    guide().setCurStep(GuideManage::kGuideSummon);
    guide().nextSubStep();
    switchToHallLayer();
}

uint32_t GameControl::getLockStep() const {
    return guide().getLockStep();
}

void GameControl::setLockStep(uint32_t step) {
    guide().setLockStep(step);
}

void GameControl::finishLockStep() {
    guide().finishLockStep();
}

bool GameControl::getIsFirst() const {
    return guide().getIsFirst();
}

void GameControl::setFirstDone() {
    guide().setFirstDone();
}
