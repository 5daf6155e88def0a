/*
 * Keeps one pane at a time under m_paneNode and passes events on to it. Changing tabs goes through
 * clearPane(), so at most one of the two pane pointers is set, and the handlers test them before
 * acting. updateForm() deals with what the player did: a choice made, a chooser screen closed, a
 * question answered. updateNotify() deals with results and resyncs, which may arrive when the pane
 * they concern is no longer open.
 */
#include "ui/hero/alchemy/HeroRefiSwitchLayer.h"

#include "control/game/Shortcuts.h"
#include "model/ModelNotifyId.h"
#include "ui/common/Resync.h"
#include "ui/common/layout/Builders.h"
#include "ui/hero/alchemy/HeroDecomposeLayer.h"
#include "ui/hero/alchemy/HeroRefiButtonBar.h"
#include "ui/hero/alchemy/HeroRefiningLayer.h"

using namespace shortcuts;

bool HeroRefiSwitchLayer::init() {
    if (!RZDrawLayer::init()) return false;
    setTag(kTagHeroRefiSwitch);
    addButtonBar();
    m_paneNode = kit::addGroup(getContentNode(), {0, 139});
    // Needs both the bar and the pane node, so it follows them.
    toRefiningLayer();
    return true;
}

void HeroRefiSwitchLayer::addButtonBar() {
    m_buttonBar = HeroRefiButtonBar::create();
    m_buttonBar->onSelect(
        [this](int tab) { tab == HeroRefiButtonBar::kRefiningTab ? toRefiningLayer() : toDecomposeLayer(); });
    m_buttonBar->setBackEvent([] { game().switchToHallLayer(); });
    addContentNode(m_buttonBar);
}

void HeroRefiSwitchLayer::clearPane() {
    // The pane pointers are plain ones and do not notice the removal, so they are cleared along
    // with the children.
    m_paneNode->removeAllChildren();
    m_refiningLayer = nullptr;
    m_decomposeLayer = nullptr;
}

void HeroRefiSwitchLayer::toRefiningLayer() {
    clearPane();
    m_refiningLayer = kit::add(m_paneNode, HeroRefiningLayer::create(), {0, 0});
    m_buttonBar->setCurrent(HeroRefiButtonBar::kRefiningTab);
}

void HeroRefiSwitchLayer::toDecomposeLayer() {
    clearPane();
    m_decomposeLayer = kit::add(m_paneNode, HeroDecomposeLayer::create(), {0, 0});
    m_buttonBar->setCurrent(HeroRefiButtonBar::kDecomposeTab);
}

int HeroRefiSwitchLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void* data) {
    switch (tag) {
        case kTagHeroRefiBackpack:
        case kTagChipRefiBackpack:
            // Any other form type from a chooser also counts as handled, but changes nothing.
            if (type == kFormResult) takeChoice(tag, data);
            return 1;
        case kTagHeroRefiBags:
            if (type != kFormClosed) return 0;
            game().removeLastGroup();
            return 1;
        case kFormMsgBoxAnswer:
            if (!m_decomposeLayer || !m_decomposeLayer->isOwnQuestion(data)) return 0;
            // The value is the hero's id, which the question used as the box's id. A refusal sends
            // nothing, yet still returns 1 because the box was this pane's.
            if (type == MsgNotify::kAnswerOk) game().heroDecomp(value);
            return 1;
        default: return 0;
    }
}

// The choice belongs to the chooser, so it is taken before that closes.
void HeroRefiSwitchLayer::takeChoice(uint32_t chooserTag, const void* choice) {
    if (!m_refiningLayer || !choice) return;
    // The pointer is untyped, so the tag alone decides the cast. updateForm() calls this with just
    // the two chooser tags, which leaves fragments for the other branch.
    if (chooserTag == kTagHeroRefiBackpack) {
        m_refiningLayer->setHeroList(*static_cast<const std::vector<uint32_t>*>(choice));
    } else {
        m_refiningLayer->setFragList(*static_cast<const std::vector<Fragment>*>(choice));
    }
    game().removeLastGroup();
}

int HeroRefiSwitchLayer::updateNotify(int code, int result, const void* data) {
    const bool done = result == kErrNone;
    switch (code) {
        // The panes are refreshed in place: an open decompose question names its pane.
        case kNotifyResynced:
            // The screen is passed along because showResynced() uses it to look for refining
            // commands left unanswered.
            if (m_refiningLayer) m_refiningLayer->showResynced(kit::getResyncNotice(data), this);
            if (m_decomposeLayer) m_decomposeLayer->refresh();
            return 0;
        case kCmdHeroDecomp:
            if (done) {
                // Builds a new pane instead of refreshing the old one, so the list returns to page
                // 1 without the decomposed hero. It also brings this tab back if the player has
                // moved to the other.
                toDecomposeLayer();
                kit::showHint(getContentNode(), "分解成功");
            }
            return 1;
        case kCmdHeroRefin:
            // If the player has changed tabs, there is no cauldron to animate, and a new refining
            // pane starts empty anyway.
            if (done && m_refiningLayer) {
                kit::showHint(getContentNode(), "炼化成功");
                m_refiningLayer->refiningAni();
            }
            return done;
        case kCmdFragmentRefin:
            if (done && m_refiningLayer) m_refiningLayer->refiningAni();
            return 0;
        default: return 0;
    }
}
