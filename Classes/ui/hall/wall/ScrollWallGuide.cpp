// The hall's part in the tutorial, and the lessons that point out a newly opened building.
#include "ui/hall/wall/ScrollWall.h"

#include "control/GameControl.h"
#include "model/progress/GuideManage.h"
#include "stage/widget/Button.h"
#include "ui/common/guide/GuideOverlay.h"
#include "ui/hall/HallItemsLayer.h"

namespace {

constexpr const char* kGreeting =
    "      主人,欢迎您的到来,我是你忠实的仆人－小丫\n"
    "      恶魔正在四处肆虐,现在速度去祭坛召唤一位同伴壮大我们的队伍吧.";

// Scrolls by about 482, which moves the front depth by 747. The altar's left edge, at 820, then
// shows about 73 from the left of the view.
constexpr float kAltarView = 42;

// The steps that have a building to show. The numbers must agree with what getLockStep() returns;
// any other step shows nothing.
enum LockStep : uint32_t { kLockAlchemyRoom = 3, kLockFormation = 5, kLockArena = 6 };

// The lineup button belongs to the hall's items layer and not to the wall, so it is pressed by
// sending that layer a form.
void pressLineupButton() {
    GameControl::getControl()->updateForForm(kTagHallItems, HallItemsLayer::kFormLineup, kFormAct);
}

}  // namespace

// Any state that is not named here leaves the hall free.
void ScrollWall::setGuide() {
    GameControl* game = GameControl::getControl();
    // Looks first and shows the hole afterwards, so that the target already stands where the
    // player will see it. On the tap the step advances before the screen opens, so that the lesson
    // has moved on by the time another layer takes over.
    const auto pointAt = [this, game](float view, const GuideHole& hole, void (*open)()) {
        lookAt(view);
        GuideOverlay::showHole(this, hole, [game, open] {
            game->nextSubStep();
            open();
        });
    };

    // The tests run in order of priority and the first that fits wins, so one call shows one
    // overlay at most. Closing the greeting advances the sub-step and calls setGuide() again,
    // which then finds sub-step 1 and points at the altar.
    if (game->getLessonSubStep(GuideManage::kGuideSummon) == 0) {
        GuideOverlay::showDialogue(this, kGreeting, [this, game] {
            game->nextSubStep();
            setGuide();
        });
    } else if (game->getLessonSubStep(GuideManage::kGuideSummon) == 1) {
        pointAt(kAltarView,
                {.stencil = "UIGuide/jitan_2.png", .target = m_altar, .hitSize = {280, 200}, .fingerDrop = 0},
                altarTouchEvent);
    } else if (game->getLessonSubStep(GuideManage::kGuideLineup) == 0) {
        // A fixed position instead of a target, because the wall holds no pointer to that button.
        pointAt(kHomeView,
                {.stencil = "UICommonFile/zhenrong_N.png",
                 .position = {190, 72},
                 .hitSize = {85, 85},
                 .fingerDrop = 1.0f / 3,
                 .alphaThreshold = 0.1f},
                pressLineupButton);
    } else if (game->getLessonSubStep(GuideManage::kGuideStory) == 0) {
        pointAt(
            kHomeView,
            {.stencil = "UIGuide/jubenjianying.png", .target = m_story, .hitSize = {130, 200}, .alphaThreshold = 0.1f},
            storyTouchEvent);
    } else if (game->getLessonSubStep(GuideManage::kGuideUpgrade) == 0) {
        pointAt(kHomeView,
                {.stencil = "UIGuide/jiuguanjianying.png",
                 .target = m_tavern,
                 .hitSize = {208, 188},
                 .alphaThreshold = 0.3f,
                 .dimOpacity = 200},
                pubTouchEvent);
    }
}

void ScrollWall::setLock() {
    GameControl* game = GameControl::getControl();
    const auto pointAt = [this, game](float view, const GuideHole& hole, void (*open)()) {
        lookAt(view);
        GuideOverlay::showLockHole(this, hole, [this, game, open] {
            // Sets just the remembered view and does not scroll now: the next time the wall enters
            // the scene it shows the home view, not the lesson's.
            m_view = kHomeView;
            game->finishLockStep();
            // The arena's lesson has no screen to open and passes null.
            if (open) open();
        });
    };

    switch (game->getLockStep()) {
        case kLockAlchemyRoom:
            // Scrolls by about 872, which the middle depth turns into 1047: the view then covers
            // roughly 1047 to 1767 of that depth.
            return pointAt(76,
                           {.stencil = "UICommonFile/beijing_lianjinshi_N.png",
                            .target = m_alchemyRoom,
                            .hitSize = {144, 170},
                            .hitOffset = {0, 10}},
                           refineryTouchEvent);
        case kLockFormation:
            return pointAt(95,
                           {.stencil = "UICommonFile/beijing_zhengfa_N.png",
                            .target = m_formation,
                            .hitSize = {200, 95},
                            .hitOffset = {0, -25},
                            .alphaThreshold = 0.1f},
                           matrixTouchEvent);
        case kLockArena:
            return pointAt(50,
                           {.stencil = "UICommonFile/beijing_jinjichang_N.png",
                            .target = m_arena,
                            .hitSize = {226, 140},
                            .hitOffset = {-15, -50},
                            .alphaThreshold = 0.1f},
                           nullptr);
        default: return;
    }
}
