#include "control/game/Shortcuts.h"
#include "model/progress/GuideManage.h"
#include "model/progress/LayerStatus.h"
#include "model/progress/UnlockStatusManage.h"
#include "ui/common/guide/GuideOverlay.h"
#include "ui/common/layout/Builders.h"
#include "ui/story/result/BattleEnd.h"

using namespace shortcuts;
using enum UnlockFunctionRes::FunctionType;

namespace {

// The screen that a lesson leads to finds its lock step set, and carries on from there.
struct Lesson {
    uint32_t function;
    uint32_t lockStep;
    void (*open)();
    const char* text;
};

void openSquad() {
    game().switchToSquad();
}

void openHall() {
    game().switchToHallLayer();
}

void finishLesson() {
    game().finishCurStep();
    game().switchToHallLayer();
}

void openEquipmentBag() {
    LayerStatus::getInstance()->setPropsListStat(LayerStatus::kBagTabEqu);
    game().switchToPropsBag();
}

constexpr Lesson kLessons[] = {
    {kFunctionFirstEquipment, 1, openSquad,
     "      主人,刚刚从柯默2号身上夺到了这个\"泛白的团服\".\n      "
     "虽然有点旧,但看上去挺结实,让我们把这个给英雄装备上吧."},
    {kFunctionSancUpgrade, 2, openSquad,
     "      恭喜主人升到10级!\n      武器\"升级\"系统已经开放,升级武器可以快速提升实力哦."},
    {kFunctionRefinery, 3, openHall, "      恭喜主人升到15级!炼金室已经开放,炼化英雄或碎片可以获得卡魂哦,前去看看吧!"},
    {kFunctionEquForge, 4, openEquipmentBag,
     "      恭喜主人升到20级!装备\"打造\"系统已经开放,是时候把身上的装备改进下了哦."},
    {kFunctionLineup, 5, openHall,
     "      恭喜主人升到25级!\n      "
     "\"阵法\"系统已经开放,上阵5个英雄即可激活默认阵法,同时还可以合成阵书学习新的阵法哦!"},
    {kFunctionArena, 6, openHall, "      恭喜主人升到30级!\n      竞技场已经开放,快来与伙伴们一决高下吧!"},
    {kFunctionBench1, 9, openSquad,
     "      恭喜主人升到50级!\n      \"待战\"系统已经开放,待战英雄可以在出战卡牌死亡后,替补出战哦."},
};

}  // namespace

// In the tutorial any tap leads on to the hall, even after a loss. The first win's lesson goes on only from its praise,
// once the server holds the win; after a loss or a refusal the tap takes the lesson back to the section, by way of the
// hall, and before the answer it waits for it.
void BattleEnd::setGuide() {
    if (!game().getkDebug() || game().getSubStep() != 0) return;
    if (game().getCurStep() != GuideManage::kGuideFirstWin) {
        kit::addTouchBlocker(getContentNode(), GuideOverlay::kZOrder, finishLesson);
        return;
    }
    kit::addTouchBlocker(getContentNode(), GuideOverlay::kZOrder, [] {
        if (!game().flushWaitEvent()) return;
        game().backToStoryLesson();
        game().switchToHallLayer();
    });
}

void BattleEnd::praiseFirstWin() {
    if (game().getLessonSubStep(GuideManage::kGuideFirstWin) != 0) return;
    GuideOverlay::showDialogue(getContentNode(),
                               "      恭喜主人首战告捷,不过英雄的等级还需提升,这样通关副本才能更省力哦.\n      "
                               "现在让我们先提升一下英雄的等级吧.",
                               finishLesson);
}

void BattleEnd::announceUnlocks() {
    const auto open = [this](UnlockFunctionRes::UnlockTargetType type, uint32_t value) -> uint32_t {
        if (!m_fetched) return game().flushUnlockStatus(type, value);
        const auto opened = UnlockStatusManage::getUnlockStatusManage()->opensAmong(m_closedAtEnd, type, value);
        return opened.empty() ? kFunctionNone : opened.front();
    };
    // Level by level, so that a function without a lesson does not hide a later one that has one.
    bool announced = false;
    for (uint32_t level = m_endData.level.before + 1; level <= m_endData.level.after; ++level) {
        const uint32_t opened = open(UnlockFunctionRes::kUnlockByLevel, level);
        announced = announced || setLock(opened);
    }
    game().flushReachedUnlocks();  // a win can raise the VIP level too
    const uint32_t bySection = open(UnlockFunctionRes::kUnlockBySection, m_fought.sectionId);
    if (!announced && bySection == kFunctionFirstEquipment && game().getIsFirst()) setLock(bySection);
}

bool BattleEnd::setLock(uint32_t function) {
    const auto lesson = std::ranges::find(kLessons, function, &Lesson::function);
    if (lesson == std::end(kLessons)) return false;

    game().setLockStep(lesson->lockStep);
    GuideOverlay* dialogue = GuideOverlay::showLockDialogue(getContentNode(), lesson->text, lesson->open);
    const auto skipTouchEvent = [dialogue, function] {
        dialogue->removeFromParent();
        if (function == kFunctionFirstEquipment) game().setFirstDone();
        game().finishLockStep();
    };
    kit::addGeneralButton(dialogue->getBox(), 1, "UIButtonLabel/anniuweizi_tiaoguo.png",
                          kit::Place::share(1, 1, stage::kAnchorBottomRight), skipTouchEvent);
    return true;
}
