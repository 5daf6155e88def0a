/*
 * Builds the list of heroes that can be sold and keeps the ticked ids apart from the row widgets,
 * so a tick outlasts the row that shows it. listHeroes collects the ids, makeRow turns one of them
 * into a row of the page shown, and a changed tick has both totals worked out again. Confirming
 * either sells at once or first raises a question, whose answer comes back through include4LVHero.
 * The bottom bar has to exist before the page plate and the list, since both take its height.
 */
#include "ui/hero/collection/HeroSellBackpack.h"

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

constexpr float kTotalFontSize = 26;

bool isCoinCard(uint32_t heroId) {
    const auto [hero, res] = kit::lookUpHero(heroId);
    return hero && !hero->isProtected() && res->getHeroType() == HeroRes::kHeroMaterial &&
           std::ranges::count(HeroResCfg::getSellHeroResId(), hero->getResId()) > 0;
}

// Splits from isCoinCard by hero type, so no id can pass both tests and be listed twice. A
// material hero missing from the sell list passes neither.
bool isSellableFighter(uint32_t heroId) {
    const auto [hero, res] = kit::lookUpHero(heroId);
    return hero && !hero->isProtected() && res->getHeroType() != HeroRes::kHeroMaterial &&
           hero->getQuality() != kQualityPurple;
}

// Needs an id that still belongs to a hero. It decides whether confirm asks first and also keeps
// such heroes out of the automatic ticking.
bool isValuable(uint32_t heroId) {
    return game().getHero(heroId)->getQuality() >= kQualityBlue;
}

bool isFodder(uint32_t heroId) {
    return game().getHero(heroId)->getAtkType() == kAtkWild && !isValuable(heroId);
}

int getPrice(uint32_t heroId) {
    return game().getHeroResCfg()->getHeroSellCoin(game().getHero(heroId));
}

}  // namespace

bool HeroSellBackpack::init() {
    if (!BackpackBase::init()) return false;
    listHeroes();
    addBottomBar();
    addPagePlate(m_bar->getHeight());
    initListView(1);
    return true;
}

// Coin cards first, then the heroes outside the squad from the weakest up.
void HeroSellBackpack::listHeroes() {
    m_heroList.clear();
    const int count = player().getAllHeroCount();
    const int squadSize = player().getMasterHeroCount() + player().getSlaveHeroCount();
    for (int i = 0; i < count; ++i) {
        if (const uint32_t heroId = player().getAllHeroId(i); isCoinCard(heroId)) m_heroList.push_back(heroId);
    }
    // Runs backwards and stops before the squad: with 10 heroes and a squad of 4 it visits indices
    // 9 down to 4. The loop above covers the squad's indices too.
    for (int i = count - 1; i >= squadSize; --i) {
        if (const uint32_t heroId = player().getAllHeroId(i); isSellableFighter(heroId)) m_heroList.push_back(heroId);
    }
    setItemCount(static_cast<int>(m_heroList.size()));
}

void HeroSellBackpack::addBottomBar() {
    m_bar = ChoiceBar::addTo(this);
    m_countPannel = m_bar->addTotal("已选卡牌:", 30, kTotalFontSize);
    m_coinPannel = m_bar->addTotal("总计出售:", 0.3f * kit::kDesignWidth, kTotalFontSize);
    m_bar->addButton("UIGeneral/anniuwenzi_saixuan.png", 500, [this] { tickFodderOrNone(); });
    m_bar->addConfirmButton(635, [this] { confirm(); });
}

void HeroSellBackpack::initListView(int page) {
    // The old boxes belong to the page being replaced, so they are forgotten before makeRow
    // registers the new ones.
    m_checkBoxes.clear();
    showPage(page, {.size = {kit::kDesignWidth, 755}, .position = {0, m_bar->getHeight()}, .margin = kRowMargin},
             [this](int index) { return makeRow(index); });
}

Widget* HeroSellBackpack::makeRow(int index) {
    const uint32_t heroId = m_heroList[static_cast<size_t>(index)];
    const Hero* hero = game().getHero(heroId);
    // The list holds ids, not heroes, so the hero's state is looked up again when the row is made.
    if (!hero || hero->isProtected()) return nullptr;

    const auto [row, body, box] =
        kit::makeTickRow(kHeroRow, kHeroRowPressed, getPlaceOnPage(index), m_ticked.contains(heroId),
                         [this, heroId](bool ticked) { setTicked(heroId, ticked); });
    m_checkBoxes[heroId] = box;
    addHead(body, heroId);
    kit::addNamePlate(body, kit::getHeroTitle(heroId), getNamePlace());
    addLifeAndAttack(body, *hero);
    kit::addValuePanel(body, "UIHeroRes/yingxiongjiemian_chushouyingxiongjiemian_jinqian.png",
                       std::to_string(getPrice(heroId)), getValuePlace(2),
                       "UIHeroRes/yingxiongjiemian_chushouyingxiongjiemian_heikuang.png");
    return row;
}

void HeroSellBackpack::setTicked(uint32_t heroId, bool ticked) {
    kit::setTicked(m_ticked, heroId, ticked);
    freshInfo();
}

void HeroSellBackpack::tickFodderOrNone() {
    // A single tick is enough to make the button clear everything; the next press then ticks the
    // fodder. It picks from the whole list, not just the page shown, and since fodder is never
    // valuable, such a choice is sold without the question.
    if (m_ticked.empty()) {
        std::ranges::copy_if(m_heroList, std::inserter(m_ticked, m_ticked.end()), isFodder);
    } else {
        m_ticked.clear();
    }
    // Brings the boxes on screen in line with the set. Rows of other pages read the set when they
    // are made.
    for (const auto& [heroId, box] : m_checkBoxes) box->setSelected(m_ticked.contains(heroId));
    freshInfo();
}

void HeroSellBackpack::freshInfo() {
    // Summed afresh rather than adjusted, so it cannot drift from the ticks: prices of 100, 100
    // and 250 show 3 cards and 450 coins.
    m_coinSum = 0;
    for (const uint32_t heroId : m_ticked) m_coinSum += static_cast<uint32_t>(getPrice(heroId));
    ChoiceBar::setTotal(m_countPannel, static_cast<int>(m_ticked.size()));
    ChoiceBar::setTotal(m_coinPannel, static_cast<int>(m_coinSum));
}

void HeroSellBackpack::confirm() {
    // With nothing ticked none_of is true, so the call goes on to include4LVHero, which then does
    // nothing.
    if (std::ranges::none_of(m_ticked, isValuable)) return include4LVHero();
    game().loadMsgNotify(MsgNotify::kOkCancel, "出售卡牌中包含4星卡牌,请确认是否出售?", kMsgSellHighStar);
}

void HeroSellBackpack::include4LVHero() {
    // The ticks and their sum are left alone here, because HeroSellLayer reads the sum when the
    // reply arrives.
    if (!m_ticked.empty()) game().sellHero({m_ticked.begin(), m_ticked.end()});
}

void HeroSellBackpack::freshView(uint32_t heroId, uint32_t action) {
    const auto listed = std::ranges::find(m_heroList, heroId);
    if (action == kSubHeroProtected && listed != m_heroList.end()) {
        // Taken before the erase, which invalidates the iterator. The tick goes as well, so the
        // protected hero is neither counted nor sold.
        m_removedIndex = listed - m_heroList.begin();
        m_heroList.erase(listed);
        m_ticked.erase(heroId);
    } else if (action == kSubHeroUnprotected && listed == m_heroList.end()) {
        // Goes back to the index of the latest removal, or to the end if the list has become
        // shorter: index 7 in a list of 5 becomes 5.
        m_heroList.insert(m_heroList.begin() + std::min(m_removedIndex, std::ssize(m_heroList)), heroId);
    }
    showList();
}

void HeroSellBackpack::refresh() {
    listHeroes();
    // Has to happen before showList, whose freshInfo looks up the price of each id still ticked.
    std::erase_if(m_ticked, [this](uint32_t heroId) { return std::ranges::count(m_heroList, heroId) == 0; });
    showList();
}

void HeroSellBackpack::showList() {
    setItemCount(static_cast<int>(m_heroList.size()));
    refill();
    freshInfo();
}
