/*
 * Builds a page for each slot that holds a skill and a row of dots that marks the page shown.
 * Pages and dots share their index, so the pages come first, then the dots, then the scroll to the
 * wanted page. A page's button leads to upgrade, which notes the slot before asking the game for
 * the upgrade; updateNotify later uses that slot to pick the page that shows the success.
 */
#include "ui/hero/collection/SkillInfoView.h"

#include <algorithm>

#include "config/skill/SkillResCfg.h"
#include "control/game/Shortcuts.h"
#include "framework/image/CutImage.h"
#include "model/ModelNotifyId.h"
#include "stage/widget/PageView.h"
#include "ui/common/hero/HeroLookup.h"
#include "ui/common/layout/Builders.h"
#include "ui/hall/FunctionGate.h"
#include "ui/hero/collection/SkillPage.h"

using namespace shortcuts;
using namespace stage;
using kit::Place;

namespace {

constexpr const char* kDot = "UIEquipRes/yuandian_D.png";
constexpr const char* kCurrentDot = "UIEquipRes/yuandian_N.png";
constexpr float kDotGap = 5;

}  // namespace

bool SkillInfoView::init() {
    if (!RZDrawLayer::init()) return false;
    kit::addTouchBlocker(getContentNode());
    Node* frame = kit::addCutImage(getContentNode(), CutImage::kSkillInfoPanel, kit::kDesignCenter);
    kit::addCloseButton(frame, Place::share(0.905, 0.922), [this] { game().closeCoveredPopup(this); });
    addPages();
    addDots(frame);
    m_pageView->scrollToPage(getPageIndex(m_skillRef));
    // Called directly because the dots all start with the plain picture; the current one gets
    // marked whether or not the scroll raises a turning event.
    pageViewEvent();
    return true;
}

void SkillInfoView::addPages() {
    m_pageView = kit::add(getContentNode(), PageView::create(), {95, 320});
    m_pageView->setContentSize(SkillPage::kSize);
    m_pageView->addEventListener([this](PageView*, PageView::EventType event) {
        if (event == PageView::EventType::Turning) pageViewEvent();
    });

    const HeroRes* hero = kit::lookUpHero(m_heroId).res;
    for (uint32_t i = 0; hero && i < kSkillSlotCount; ++i) {
        const SkillRef slot{i};
        const uint32_t skillId = hero->getSkillId(slot);
        const SkillRes* skill = game().getSkillRes(skillId);
        // Skipping empty slots means that a page's index can differ from its slot: skills in slots
        // 0, 2 and 3 become pages 0, 1 and 2.
        if (!skill || skillId == SkillResCfg::getEmptySkillId()) continue;
        m_pages.push_back(SkillPage::create(m_heroId, slot, *skill, [this, slot] { upgrade(slot); }));
        m_pageView->addPage(m_pages.back());
    }
}

void SkillInfoView::addDots(Node* frame) {
    // Centres the row on the frame. Three dots give a middle of 1 and offsets of -1, 0 and 1
    // steps; four give 1.5 and offsets from -1.5 to 1.5.
    const float middle = static_cast<float>(m_pages.size()) / 2 - 0.5f;
    for (size_t i = 0; i < m_pages.size(); ++i) {
        Sprite* dot = kit::addPicture(frame, kDot, Place::inside(kAnchorMiddleBottom).moved(0, 50));
        const float step = dot->getContentSize().width + kDotGap;
        dot->setPositionX(dot->getPositionX() + (static_cast<float>(i) - middle) * step);
        m_pageDots.push_back(dot);
    }
}

void SkillInfoView::pageViewEvent() {
    const auto current = static_cast<size_t>(m_pageView->getCurPageIndex());
    for (size_t i = 0; i < m_pageDots.size(); ++i) kit::setPicture(m_pageDots[i], i == current ? kCurrentDot : kDot);
}

// -1 when there are no pages.
int SkillInfoView::getPageIndex(SkillRef slot) const {
    // Counts the pages of lower slots, which is the index wanted because pages are added in slot
    // order. With pages for slots 0, 2 and 3, slot 2 gives 1, the empty slot 1 also gives 1, and a
    // slot past 3 is held to the last page, 2.
    const auto before = std::ranges::count_if(m_pages, [slot](SkillPage* page) { return page->getSlot() < slot; });
    return static_cast<int>(std::min(before, std::ssize(m_pages) - 1));
}

void SkillInfoView::upgrade(SkillRef slot) {
    const Hero* hero = game().getHero(m_heroId);
    if (!hero || !checkUnlocked(UnlockFunctionRes::kFunctionSkillUpgrade)) return;
    switch (game().isEnableSkillUpgrade(m_heroId, slot)) {
        case kErrNone:
            // Set ahead of the request, since the reply is matched to a page by this slot alone.
            m_skillRef = slot;
            game().skillUpgrade(m_heroId, slot);
            break;
        case kErrScrollShort:
            // The scroll is named by the skill's present level, the same level addCost uses for
            // the price.
            game().loadMsgNotify(MsgNotify::kOk,
                                 SkillResCfg::getScrollName(SkillPage::getLevel(hero->getSkill(slot))) + "不足");
            break;
        case kErrGoldShort: game().loadMsgNotify(MsgNotify::kOk, "金币不足"); break;
        default: break;
    }
}

int SkillInfoView::updateNotify(int code, int result, const void*) {
    if (code == kNotifyResynced) {
        for (SkillPage* page : m_pages) page->refresh();
        return 0;
    }
    if (code != kCmdSkillUpgrade || result != kErrNone) return 0;
    // The upgraded page changes its wording; the others are redrawn for their scroll counts. A
    // failed upgrade returns above and redraws nothing.
    for (SkillPage* page : m_pages) page->getSlot() == m_skillRef ? page->showUpgraded() : page->refresh();
    return 0;
}
