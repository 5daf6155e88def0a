/*
 * Keeps at most one pane in a holder and swaps it by emptying the holder and building a new pane
 * for the current hero. Tab taps, form messages and resync notices end in toUpgradeLayer or
 * toEvolutionLayer, which also set the bar's tab. The two pane pointers tell which pane is up, so
 * replies and picked lists reach a pane only while it is there. The hero id is shared by both
 * panes: one built later takes the hero chosen last.
 */
#include "ui/hero/growth/UESwitchLayer.h"

#include <algorithm>

#include "control/GameControl.h"
#include "model/ModelNotifyId.h"
#include "ui/common/Resync.h"
#include "ui/common/layout/Builders.h"
#include "ui/hero/growth/UEBottonBar.h"
#include "ui/hero/growth/evolution/HeroEvolutionLayer.h"
#include "ui/hero/growth/upgrade/HeroUpGradeLayer.h"

UESwitchLayer::UESwitchLayer(uint32_t heroId, int tab, uint32_t callerTag)
    : m_firstTab(tab), m_heroId(heroId), m_callerTag(callerTag) {}

bool UESwitchLayer::init() {
    if (!RZDrawLayer::init()) return false;
    addBar();
    // Bar and holder must both exist before the first pane is built, because showing a pane
    // empties the holder and sets the bar's tab.
    m_paneHolder = kit::addGroup(getContentNode(), {0, 135});
    if (m_firstTab == UEBottonBar::kTabUpgrade) toUpgradeLayer();
    if (m_firstTab == UEBottonBar::kTabEvolution) toEvolutionLayer();
    setTag(kTagUESwitch);
    GameControl::getControl()->updateForForm(kTagUESwitch, 0, kFormAct, 1);
    return true;
}

void UESwitchLayer::addBar() {
    m_bar = UEBottonBar::create();
    m_bar->setUpgradeEvent([this] { toUpgradeLayer(); });
    m_bar->setEvolutionEvent([this] { toEvolutionLayer(); });
    m_bar->setBackEvent([this] { backButtonTouchEvent(); });
    addContentNode(m_bar);
}

void UESwitchLayer::clearPane() {
    // This removes the panes themselves, so both pointers are nulled with it; a later message
    // would otherwise reach a pane that is gone.
    m_paneHolder->removeAllChildren();
    m_upgradePane = nullptr;
    m_evolutionPane = nullptr;
}

void UESwitchLayer::toUpgradeLayer() {
    clearPane();
    m_upgradePane = kit::add(m_paneHolder, HeroUpGradeLayer::create(m_heroId), {0, 0});
    m_bar->setCurrent(UEBottonBar::kTabUpgrade);
}

void UESwitchLayer::toEvolutionLayer() {
    clearPane();
    m_evolutionPane = kit::add(m_paneHolder, HeroEvolutionLayer::create(m_heroId), {0, 0});
    m_bar->setCurrent(UEBottonBar::kTabEvolution);
}

// The state that a retry fetched holds what a lost reply did, so the pane starts again from it; of the chosen heroes,
// those that still exist stay chosen. An evolution that it shows done leaves the pane as its answer does. A lesson
// goes on past its button only when that state shows its deed done.
void UESwitchLayer::showPaneAfresh(const ResyncNotice& notice) {
    const SentRequest* evolution = notice.findSent(this, kCmdHeroEvolve);
    if (m_evolutionPane && m_evolutionPane->keepEvolution(evolution)) return;
    // Read before the catch-ups below, which may move the lesson on.
    const bool lessonDone = GameControl::getControl()->showsCurStepDone();
    if (notice.findSent(this, kCmdHeroUpgrade) && lessonDone) HeroUpGradeLayer::catchUpLesson();
    if (evolution && lessonDone) HeroEvolutionLayer::catchUpLesson();
    if (m_upgradePane) {
        // Copied out first, because toUpgradeLayer removes the pane that was asked for it.
        GameControl::IdList materials = m_upgradePane->getMaterials();
        kit::dropGone(materials, &GMPlayer::ownsHero);
        toUpgradeLayer();
        if (m_upgradePane && !materials.empty()) m_upgradePane->initAfterSwallow(materials);
    } else if (m_evolutionPane) {
        const GameControl::IdList chosen = m_evolutionPane->getChosenMaterials();
        toEvolutionLayer();
        // Without its hero in the fetched state no pane is made, and there is nothing to hand the
        // choice to.
        if (!m_evolutionPane) return;
        m_evolutionPane->keepChoice(chosen);
        // An open chooser lists the candidates afresh.
        GameControl::getControl()->updateForForm(kTagHeroEvolutionPane, 0, kFormRefresh,
                                                 m_evolutionPane->getNeededCount(), &m_evolutionPane->getMaterials());
    }
}

void UESwitchLayer::backButtonTouchEvent() {
    GameControl* game = GameControl::getControl();
    if (m_callerTag != kTagUESwitch) return game->switchToHallLayer();
    game->closeSubScreen();
    game->updateForForm(kTagUESwitch, 0, kFormClosed);
}

// The upgrade pane is made of widgets that start again by themselves.
void UESwitchLayer::didResume() {
    if (m_evolutionPane) m_evolutionPane->didResume();
}

int UESwitchLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t, const void* data) {
    const bool hasResult = type == kFormResult && data;
    // The tag decides what the untyped data points to: a list of ids, a selection, or a single
    // hero id.
    switch (tag) {
        case kTagHeroSwallow:
            if (hasResult && m_upgradePane) {
                m_upgradePane->initAfterSwallow(*static_cast<const GameControl::IdList*>(data));
            }
            return type == kFormAct || type == kFormResult || type == kFormClosed;
        case kTagHeroMaterial:
            if (type != kFormResult) return 0;
            // The data may be null here, which setMaterialList passes over; the chooser is closed
            // either way.
            if (m_evolutionPane) m_evolutionPane->setMaterialList(static_cast<const GameControl::Selection*>(data));
            GameControl::getControl()->closeSubScreen();
            return 0;
        case kTagHeroUpGrade:
            if (type != kFormShowEvolution) return 0;
            toEvolutionLayer();
            return 1;
        case kTagWaitEvolution:
            if (!hasResult) return 0;
            // Stored rather than just passed on, so that the upgrade tab also shows the newly
            // picked hero from now on.
            m_heroId = *static_cast<const uint32_t*>(data);
            toEvolutionLayer();
            return 0;
        default: return 0;
    }
}

int UESwitchLayer::updateNotify(int code, int result, const void* data) {
    if (code == kNotifyResynced) showPaneAfresh(kit::getResyncNotice(data));
    if (code != kCmdHeroUpgrade && code != kCmdHeroEvolve) return 0;
    const bool isUpgrade = code == kCmdHeroUpgrade;
    // Any result but 0 is a failure. Only a failed evolution ends its lesson here; the pane itself
    // stays as it was, with its choice.
    if (result != 0) {
        GameControl::getControl()->loadMsgNotify(MsgNotify::kOk, isUpgrade ? "升级失败！" : "进化失败！");
        if (!isUpgrade) HeroEvolutionLayer::leaveLesson();
    } else if (isUpgrade && m_upgradePane) {
        // A success goes to the pane of its own kind. If the player has changed tabs meanwhile,
        // that pointer is null and the reply is passed over.
        m_upgradePane->upgraded();
    } else if (!isUpgrade && m_evolutionPane) {
        m_evolutionPane->evolved();
    }
    return 0;
}
