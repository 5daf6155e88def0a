/*
 * Lets the player tick heroes and keeps the ticked ids in m_selectHeroList, which starts as the
 * choice given to create(). init() adds the bar before the list and the totals, because the bar's
 * height places the list and its two panels receive the numbers. A tick goes through setTicked(),
 * which changes the ids and then rewrites both totals. Confirming passes on a pointer to the
 * member itself, so the receiver has to copy the ids while this list still exists.
 */
#include "ui/hero/alchemy/HeroRefiBackpack.h"

#include <algorithm>

#include "config/hero/HeroResCfg.h"
#include "control/game/Shortcuts.h"
#include "ui/common/hero/HeroLookup.h"
#include "ui/common/hero/HeroParts.h"
#include "ui/common/list/ChoiceBar.h"
#include "ui/common/list/TickRow.h"
#include "ui/hero/collection/CollectionParts.h"

using namespace collection;
using namespace shortcuts;
using namespace stage;

namespace {

constexpr float kTotalFontSize = 30;

int getSouls(uint32_t heroId) {
    // An id without a hero adds nothing to the total.
    const Hero* hero = game().getHero(heroId);
    return hero ? game().getHeroResCfg()->getHeroAbsorbSoul(hero) : 0;
}

}  // namespace

bool HeroRefiBackpack::init() {
    if (!BackpackBase::init()) return false;
    setTag(kTagHeroRefiBackpack);
    listHeroes();
    addBottomBar();
    addPagePlate(m_bar->getHeight());
    initListView(1);
    updateDisplayer();
    return true;
}

// From the weakest up.
void HeroRefiBackpack::listHeroes() {
    game().getUnProtectHeroList(m_heroList);
    std::ranges::reverse(m_heroList);
    // makeRow() reads res without testing it, so an id without one must not stay in the list.
    std::erase_if(m_heroList, [](uint32_t heroId) {
        const HeroRes* res = kit::lookUpHero(heroId).res;
        return !res || res->getHeroType() == HeroRes::kHeroMaterial;
    });
    setItemCount(static_cast<int>(m_heroList.size()));
}

void HeroRefiBackpack::addBottomBar() {
    m_bar = ChoiceBar::addTo(this);
    m_countPannel = m_bar->addTotal("已选英雄:", 20, kTotalFontSize);
    m_soulPannel = m_bar->addTotal("获得卡魂:", 0.35f * kit::kDesignWidth, kTotalFontSize);
    m_bar->addConfirmButton(
        653, [this] { game().updateForForm(kTagHeroRefiBackpack, 0, kFormResult, 0, &m_selectHeroList); });
}

void HeroRefiBackpack::initListView(int page) {
    showPage(page, {.size = {kit::kDesignWidth, 752}, .position = {0, m_bar->getHeight()}, .margin = kRowMargin},
             [this](int index) { return makeRow(index); });
}

Widget* HeroRefiBackpack::makeRow(int index) {
    const uint32_t heroId = m_heroList[static_cast<size_t>(index)];
    const auto [hero, res] = kit::lookUpHero(heroId);
    // The tick is read from the chosen ids, not remembered by the row, so it is still there when
    // the row is built again after a change of page.
    const bool chosen = std::ranges::count(m_selectHeroList, heroId) > 0;
    const auto [row, body, box] = kit::makeTickRow(kHeroRow, kHeroRowPressed, getPlaceOnPage(index), chosen,
                                                   [this, heroId](bool ticked) { setTicked(heroId, ticked); });
    addHead(body, heroId);
    kit::addNamePlate(body, res->getName(), getNamePlace());
    addLifeAndAttack(body, *hero, "");
    kit::addValuePanel(body, kSoulIcon, std::to_string(getSouls(heroId)), getValuePlace(2), "");
    return row;
}

void HeroRefiBackpack::setTicked(uint32_t heroId, bool ticked) {
    // Erasing first means that no id is held twice. With {3, 7} chosen, ticking 5 gives {3, 7, 5},
    // sorted to {3, 5, 7}; ticking 7 again would leave {3, 7}.
    std::erase(m_selectHeroList, heroId);
    if (ticked) m_selectHeroList.push_back(heroId);
    std::ranges::sort(m_selectHeroList);
    updateDisplayer();
}

void HeroRefiBackpack::updateDisplayer() {
    // Summed afresh each time, so the total cannot drift from the ids.
    int souls = 0;
    for (const uint32_t heroId : m_selectHeroList) souls += getSouls(heroId);
    ChoiceBar::setTotal(m_countPannel, static_cast<int>(m_selectHeroList.size()));
    ChoiceBar::setTotal(m_soulPannel, souls);
}
