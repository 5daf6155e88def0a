/*
 * Keeps one content view at a time under the tab bar. A tap on a tab stores its number in
 * LayerStatus and calls showTab, which picks the matching to...View method; each of these builds a
 * fresh view and hands it to showView. showView drops the old view, adds the new one and brings
 * the bar into line.
 */
#include "ui/arena/PVPLayer.h"

#include "control/GameControl.h"
#include "ui/arena/ExchangeView.h"
#include "ui/arena/GrandView.h"
#include "ui/arena/PVPView.h"
#include "ui/arena/RankView.h"
#include "ui/common/layout/Place.h"

namespace {

// A tab's view carries the tab's number plus one, so that any of them can be found and removed.
constexpr int kFirstViewTag = 1;
// Holds while kPVPTabGrand is the highest tab number; removeContentLayer would miss the view of a
// tab numbered above it.
constexpr int kViewCount = LayerStatus::kPVPTabGrand + 1;

int viewTag(LayerStatus::PVPTab tab) {
    return kFirstViewTag + static_cast<int>(tab);
}

}  // namespace

bool PVPLayer::init() {
    if (!RZDrawLayer::init()) return false;
    setTag(kTagPVP);
    // The bar has to exist before showTab, because showView writes to m_bar.
    addTabBar();
    showTab(LayerStatus::getInstance()->getPVPStat());
    return true;
}

void PVPLayer::addTabBar() {
    m_bar = PVPButtonBar::create();
    m_bar->onSelect([this](int index) {
        const auto tab = static_cast<uint32_t>(index);
        LayerStatus::getInstance()->setPVPStat(tab);
        showTab(tab);
    });
    m_bar->setRewardEvent([] { GameControl::getControl()->switchToWeekRewardLayer(); });
    m_bar->pushAsLayer();
}

void PVPLayer::showTab(uint32_t tab) {
    switch (tab) {
        case LayerStatus::kPVPTabExchange: return toExchangeView();
        case LayerStatus::kPVPTabRank: return toRankView();
        case LayerStatus::kPVPTabGrand: return toGrandView();
        // Takes the arena tab and any stored number that matches no case.
        default: return toPVPView(PVPView::kAttackMain);
    }
}

void PVPLayer::toPVPView(uint32_t teamType) {
    showView(LayerStatus::kPVPTabArena, PVPView::create(teamType));
}

void PVPLayer::toExchangeView() {
    showView(LayerStatus::kPVPTabExchange, ExchangeView::create());
}

void PVPLayer::toRankView() {
    showView(LayerStatus::kPVPTabRank, RankView::create());
}

void PVPLayer::toGrandView() {
    showView(LayerStatus::kPVPTabGrand, GrandView::create());
}

void PVPLayer::removeContentLayer() {
    for (int tag = kFirstViewTag; tag < kFirstViewTag + kViewCount; ++tag) getContentNode()->removeChildByTag(tag);
    // m_view does not own the view, so it is cleared together with the removal.
    m_view = nullptr;
}

void PVPLayer::showView(LayerStatus::PVPTab tab, stage::Node* view) {
    removeContentLayer();
    m_view = kit::add(getContentNode(), view, {0, 142});
    if (m_view) m_view->setTag(viewTag(tab));
    m_bar->setCurrent(static_cast<int>(tab));
    m_bar->setNickNameButtonEnable(tab == LayerStatus::kPVPTabArena);
    m_bar->setRewardButtonEnable(tab == LayerStatus::kPVPTabRank);
}

int PVPLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t, const void*) {
    // Returns 0 for a tag it does not handle and 1 for the two lineup screens. PVPView copies the
    // lineup when it is built, so a result calls for a new one, opened on the same team. On
    // another tab the cast gives null and nothing is rebuilt.
    if (tag != kTagSelectCaptain && tag != kTagHeroReplace) return 0;
    const auto* challenge = dynamic_cast<PVPView*>(m_view);
    if (challenge && type == kFormResult) toPVPView(challenge->getTeamType());
    return 1;
}
