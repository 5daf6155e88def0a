/*
 * Lists the candidates for an evolution with a tick on each, and sends the whole selection off
 * when it is confirmed. The selection is this screen's own copy: ticks change it, and rows,
 * counter and covers are derived from it, so choices last when a change of page makes the rows
 * anew.
 */
#include "ui/hero/growth/evolution/HeroMaterialBackpack.h"

#include <algorithm>

#include "config/hero/HeroResCfg.h"
#include "control/GameControl.h"
#include "ui/common/hero/HeroLookup.h"
#include "ui/common/list/ChoiceBar.h"
#include "ui/common/panel/RZLabelPannel.h"
#include "ui/hero/growth/GrowthParts.h"

using namespace stage;

HeroMaterialBackpack::HeroMaterialBackpack(uint32_t neededCount, Selection selection)
    : m_neededCount(neededCount), m_selection(std::move(selection)) {
    // Gives the candidates, in rising order of id, an index by which pages can find them.
    for (const auto& entry : m_selection) m_candidates.push_back(entry.first);
}

bool HeroMaterialBackpack::init() {
    if (!BackpackBase::init()) return false;
    ChoiceBar* bar = ChoiceBar::addTo(this);
    // Needed before the first page is shown, because the list starts above the bar.
    m_barHeight = bar->getHeight();
    m_counter = bar->addTotal("已选择英雄:", 30, 30);
    bar->addConfirmButton(growth::kConfirmButtonX, [this] { comfirmTouchEvent(); });

    setItemCount(static_cast<int>(m_candidates.size()));
    initListVector();
    initListView(1);
    setTag(kTagHeroMaterialBackpack);
    return true;
}

void HeroMaterialBackpack::initListView(int page) {
    // The old cells point to widgets of the page being replaced, so they go before makeRow adds
    // new ones.
    m_cells.clear();
    const PageLayout layout{{kit::kDesignWidth, growth::kPageHeight}, {0, m_barHeight}, growth::kRowMargin};
    showPage(page, layout, [this](int index) { return makeRow(index); });
    updateList();
}

Widget* HeroMaterialBackpack::makeRow(int index) {
    const uint32_t heroId = m_candidates[static_cast<size_t>(index)];
    const Hero* hero = kit::lookUpHero(heroId).hero;
    // A hero that is gone gets neither a row nor a cell.
    if (!hero) return nullptr;

    const uint32_t lead = ResPool::getHeroResCfg()->getQualityExceedLead(hero->getQuality(), hero->getExceedLv());
    const kit::TickRow row =
        growth::makeHeroTickRow(heroId, getPlaceOnPage(index), {growth::kLeadMark, std::to_string(lead)},
                                m_selection[heroId], [this, heroId](bool ticked) { selectedEvent(heroId, ticked); });
    m_cells.push_back({heroId, row.box, growth::addRowCover(row.row, "UIHeroRes/tongyongzhezhao1.png")});
    return row.row;
}

void HeroMaterialBackpack::selectedEvent(uint32_t heroId, bool ticked) {
    m_selection[heroId] = ticked;
    updateList();
}

void HeroMaterialBackpack::updateList() {
    // Counts the whole selection, so ticks on other pages are included.
    const auto chosen = static_cast<size_t>(std::ranges::count(m_selection, true, &Selection::value_type::second));
    m_counter->setLabelNum(growth::formatFraction(chosen, m_neededCount), 10);
    // At the full count the unticked rows are covered. With 3 of 3 chosen, clearing one tick gives
    // 2 and uncovers them all again.
    for (const Cell& cell : m_cells) cell.cover->setVisible(chosen >= m_neededCount && !m_selection[cell.heroId]);
}

void HeroMaterialBackpack::comfirmTouchEvent() {
    // Any number may be confirmed, even none; findObstacle checks the count when the evolution is
    // tried. The data points into this screen, so a receiver must copy what it keeps.
    GameControl::getControl()->updateForForm(kTagHeroMaterialBackpack, 0, kFormResult, 0, &m_selection);
}
