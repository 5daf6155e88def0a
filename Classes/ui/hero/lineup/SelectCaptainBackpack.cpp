/*
 * Lists the heroes who could be captain and works out which of them the squad can afford. The ids
 * and the leadership limit are gathered before the pages are set up, because makeRow reads both. A
 * tap on a row only sends the hero's id on as a form result.
 */
#include "ui/hero/lineup/SelectCaptainBackpack.h"

#include <algorithm>

#include "control/game/Shortcuts.h"
#include "ui/common/layout/Builders.h"
#include "ui/hero/lineup/CandidateRow.h"
#include "ui/hero/lineup/Squad.h"

using namespace shortcuts;

bool SelectCaptainBackpack::init() {
    if (!BackpackBase::init()) return false;
    setTag(kTagSelectCaptainBackpack);
    m_heroIds = squad::getMembers();
    // The present captain's need is added because the loop below takes it off with the rest. With
    // ability 50, a captain at 12 and others at 10 and 15, 62 - 37 leaves 25. Outsiders join the
    // list after the sum, so they do not count.
    m_affordableLead = static_cast<int>(player().getLeaderAbility()) + squad::getLeadNeed(player().getCaptain());
    for (uint32_t member : m_heroIds) m_affordableLead -= squad::getLeadNeed(member);
    std::ranges::copy(squad::getOutsiders(), std::back_inserter(m_heroIds));

    setItemCount(static_cast<int>(m_heroIds.size()));
    initListVector();
    addPagePlate(139, 16);
    initListView(1);
    return true;
}

void SelectCaptainBackpack::initListView(int page) {
    showPage(page, {.size = {kit::kDesignWidth, 825}, .position = {0, 140}, .margin = 5},
             [this](int index) { return makeRow(index); });
}

stage::Widget* SelectCaptainBackpack::makeRow(int index) const {
    const uint32_t heroId = m_heroIds[index];
    const GMPlayer::HeroLineType line = player().getHeroLineType(heroId);
    const bool isCaptain = line == GMPlayer::kLineCaptain;
    // Members are already in the sum, so the limit applies to reserves; a need equal to it still
    // passes.
    const bool tooDear = line == GMPlayer::kLineReserve && squad::getLeadNeed(heroId) > m_affordableLead;

    CandidateRow* row = CandidateRow::create(heroId, getPlaceOnPage(index), [heroId] {
        game().updateForForm(kTagSelectCaptainBackpack, 0, kFormResult, heroId);
    });
    row->setLook({.mark = line, .ticked = isCaptain, .locked = tooDear, .covered = tooDear});
    row->getBody()->setTouchEnabled(!isCaptain);
    return row;
}
