// The lineup screen's share of the tutorial, and its lessons on newly opened functions.
#include "control/game/Shortcuts.h"
#include "model/progress/GuideManage.h"
#include "ui/common/guide/GuideOverlay.h"
#include "ui/hero/lineup/HeroSquad.h"
#include "ui/hero/lineup/MemberPanel.h"
#include "ui/hero/lineup/Squad.h"

using namespace shortcuts;

namespace {

enum SubStep : int { kPointAtSlot = 1, kPraise = 5 };
enum LockStep : uint32_t { kLockEquipment = 1, kLockWeapon = 2, kLockBench = 9 };

}  // namespace

void HeroSquad::setGuide() {
    // Outside the lineup step of the tutorial, and at sub-steps other than the two handled below,
    // nothing is laid over the screen.
    if (game().getCurStep() != GuideManage::kGuideLineup) return;
    if (game().getSubStep() == kPointAtSlot) {
        const GuideHole hole{.stencil = "UIHeroRes/zhenrongjiemian_touxiangkuang.png", .target = m_slots[1]};
        GuideOverlay::showHole(getContentNode(), hole, [this] {
            // The sub-step moves on before tapSlot, which opens the replace screen if slot 1 holds
            // nobody, or else shows the member in it.
            game().nextSubStep();
            tapSlot(1);
        });
    } else if (game().getSubStep() == kPraise) {
        const char* text = "      太棒了,就是这样.\n      我们的队伍更加强大了,让我们一起征战剧本,在历练中提升实力吧!";
        GuideOverlay::showDialogue(getContentNode(), text, [] {
            game().finishCurStep();
            game().switchToHallLayer();
        });
    }
}

void HeroSquad::setLock() {
    // Wraps a lesson's tap: the real action of the pointed control runs first, and then the lesson
    // is marked finished.
    const auto teach = [this](const GuideHole& hole, std::function<void()> action) {
        GuideOverlay::showLockHole(getContentNode(), hole, [action = std::move(action)] {
            action();
            game().finishLockStep();
        });
    };
    switch (game().getLockStep()) {
        case kLockEquipment:
            // The panel must be built by now, since the hole is cut around one of its slots.
            return teach({.stencil = "UIGeneral/tongyongkuang1.png", .target = m_heroInfoNode->getSlot(kEquClothes)},
                         [this] {
                             game().setFirstDone();
                             tapEquipment(kEquClothes);
                         });
        case kLockWeapon:
            // For a member without a weapon there is no lesson, and finishLockStep is not called,
            // so the lock step stays as it is and a later call can still teach it.
            if (!squad::hasWeapon(game().getHero(m_heroId))) return;
            return teach(
                {.stencil = "UIHeroRes/zhenrongjiemian_shengjiekuang.png", .target = m_heroInfoNode->getWeaponFrame()},
                [this] { tapWeapon(); });
        case kLockBench:
            return teach({.stencil = "UIHeroRes/zhenrongjiemian_zhuzhanzhenrong_N.png",
                          .target = m_switchButton,
                          .hitSize = {60, 100},
                          .hitOffset = {0, 10}},
                         [this] { tapSwitch(); });
        default: return;
    }
}
