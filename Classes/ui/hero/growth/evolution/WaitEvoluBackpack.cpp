/*
 * Shows the heroes it was given as pages of rows, each with the level against the cap and a remark
 * on readiness. A tap on a row sends that hero's id as a form result, which the screen around the
 * list receives.
 */
#include "ui/hero/growth/evolution/WaitEvoluBackpack.h"

#include "control/GameControl.h"
#include "ui/common/hero/HeroLookup.h"
#include "ui/common/list/ListParts.h"
#include "ui/hero/growth/GrowthParts.h"

using namespace stage;

bool WaitEvoluBackpack::init() {
    if (!BackpackBase::init()) return false;
    setItemCount(static_cast<int>(m_heroList.size()));
    initListVector();
    addPagePlate(-1, 16);
    initListView(1);
    setTag(kTagWaitEvoluBackpack);
    return true;
}

void WaitEvoluBackpack::initListView(int page) {
    showPage(page, {.size = {kit::kDesignWidth, 825}, .margin = growth::kRowMargin},
             [this](int index) { return makeRow(index); });
}

Widget* WaitEvoluBackpack::makeRow(int index) const {
    const uint32_t heroId = m_heroList[static_cast<size_t>(index)];
    const Hero* hero = kit::lookUpHero(heroId).hero;
    // The id may have outlived its hero; such an entry yields no row.
    if (!hero) return nullptr;

    const uint32_t cap = hero->getLevelCap();
    const growth::RowValue level{growth::kLevelMark, growth::formatFraction(hero->getLv(), cap)};
    ListRow* row = growth::makeHeroRow(heroId, getPlaceOnPage(index), level, [heroId] { cellTouchEvent(heroId); });
    // At 30 of 30 the hero is ready, at 29 of 30 not. The remark doesn't bar the tap: both kinds
    // of row send their id.
    const bool isReady = hero->getLv() >= cap;
    growth::addRowRemark(row, isReady ? "可进化" : "等级不足", isReady ? color::kGreen : color::kRed);
    kit::addRowTickBox(row->getBody(), false);
    return row;
}

void WaitEvoluBackpack::cellTouchEvent(uint32_t heroId) {
    // The pointer is to a parameter, so a receiver has to read the id during the call.
    GameControl::getControl()->updateForForm(kTagWaitEvoluBackpack, 0, kFormResult, 0, &heroId);
}
