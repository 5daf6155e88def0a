/*
 * Turns the player's unprotected heroes into rows, each with a button that asks before the hero is
 * decomposed. init() fills m_decomposeList before the first page is shown, because makeRow()
 * indexes into that list and the item count is its size. A tap hands offer_box a function that
 * builds the question from the hero's current state. The answer is not handled here: the screen
 * around this pane receives it and calls isOwnQuestion() to recognise the box.
 */
#include "ui/hero/alchemy/HeroDecomposeLayer.h"

#include <algorithm>
#include <optional>

#include "config/hero/HeroResCfg.h"
#include "control/game/Shortcuts.h"
#include "stage/base/Log.h"
#include "ui/common/hero/HeroLookup.h"
#include "ui/common/hero/HeroParts.h"
#include "ui/common/item/OfferBox.h"
#include "ui/common/list/ListRow.h"
#include "ui/hero/collection/CollectionParts.h"

using namespace collection;
using namespace shortcuts;
using namespace stage;
using kit::Place;

namespace {

// An id with no hero behind it gives false before res is read, and a material hero is refused
// whatever its quality.
bool isDecomposable(uint32_t heroId) {
    const auto [hero, res] = kit::lookUpHero(heroId);
    return hero && res->getHeroType() != HeroRes::kHeroMaterial &&
           (hero->getQuality() == kQualityBlue || hero->getQuality() == kQualityPurple);
}

int getYield(uint32_t heroId) {
    return game().getHeroResCfg()->getDecompFragCount(game().getHero(heroId));
}

const std::string& getHeroName(uint32_t heroId) {
    return kit::lookUpHero(heroId).res->getName();
}

// Tells the decomposition's boxes from the others, whose ids a hero's id could equal.
const char kDecomposeQuestion = 0;

std::vector<uint32_t> listDecomposable() {
    std::vector<uint32_t> heroes;
    game().getUnProtectHeroList(heroes);
    std::erase_if(heroes, std::not_fn(isDecomposable));
    return heroes;
}

// What decomposing the hero yields now, while he may be decomposed.
offer_box::Asker askToDecompose(uint32_t heroId) {
    return [heroId]() -> std::optional<offer_box::Question> {
        const std::vector<uint32_t> heroes = listDecomposable();
        // The list is fetched again because the hero may have gone or become protected since the
        // row was built; an empty optional means there is nothing to ask.
        if (std::ranges::find(heroes, heroId) == heroes.end()) return std::nullopt;
        return offer_box::Question{
            MsgNotify::kOkCancel,
            format("分解【%s】\n可获得万能碎片:%d", getHeroName(heroId).c_str(), getYield(heroId)), heroId,
            &kDecomposeQuestion};
    };
}

}  // namespace

bool HeroDecomposeLayer::isOwnQuestion(const void* boxData) {
    // Compares addresses, so the constant's value plays no part.
    return boxData == &kDecomposeQuestion;
}

bool HeroDecomposeLayer::sortDecomposeOnCount(uint32_t heroA, uint32_t heroB) {
    // Strictly greater, so equal yields compare false both ways, as a sort requires.
    return getYield(heroA) > getYield(heroB);
}

bool HeroDecomposeLayer::init() {
    if (!BackpackBase::init()) return false;
    setTag(kTagHeroDecompose);
    listHeroes();
    addPagePlate();
    initListView(1);
    return true;
}

void HeroDecomposeLayer::listHeroes() {
    m_decomposeList = listDecomposable();
    // Stable, so heroes of equal yield keep the order in which they were fetched: yields 5, 8, 5
    // become 8, the first 5, the second 5.
    std::ranges::stable_sort(m_decomposeList, sortDecomposeOnCount);
    setItemCount(static_cast<int>(m_decomposeList.size()));
}

void HeroDecomposeLayer::refresh() {
    listHeroes();
    refill();
}

void HeroDecomposeLayer::initListView(int page) {
    showPage(page, {.size = {kit::kDesignWidth, 811}, .position = {0, 3}, .margin = kRowMargin},
             [this](int index) { return makeRow(index); });
}

Widget* HeroDecomposeLayer::makeRow(int index) {
    // The index counts through the whole list, not within the page.
    const uint32_t heroId = m_decomposeList[static_cast<size_t>(index)];
    ListRow* row = ListRow::create(kFragmentRow, getPlaceOnPage(index));
    Node* body = row->getBody();
    kit::addHeroHead(body, heroId, getHeadPlace());
    addThreeLines(body, getHeroName(heroId), "分解可获得万能碎片", format("数量: %d", getYield(heroId)));
    // Captures the id rather than the index, which may mean another hero once the list has been
    // sorted again.
    kit::addButton(body, "UICommonFile/fenjiejiemian_fenjietubiao_N.png",
                   "UICommonFile/fenjiejiemian_fenjietubiao_S.png", Place::inside(kAnchorMiddleRight).moved(-40, 0),
                   [heroId] { offer_box::ask(askToDecompose(heroId)); });
    return row;
}
