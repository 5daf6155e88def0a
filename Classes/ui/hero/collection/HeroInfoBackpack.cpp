/*
 * Lists the player's heroes, fighters first, with buttons for upgrade and evolution. flashView
 * brings the data in: it reads the ids again, refills the rows and then rewrites the count, which
 * depends on the sizes just set. Ids are kept rather than hero objects, so each row looks its hero
 * up when it is built. The tutorial points at m_firstUpgradeButton, which initListView clears and
 * the first row with growth buttons sets.
 */
#include "ui/hero/collection/HeroInfoBackpack.h"

#include <algorithm>

#include "control/game/Shortcuts.h"
#include "model/progress/GuideManage.h"
#include "stage/base/Log.h"
#include "ui/common/guide/GuideOverlay.h"
#include "ui/common/hero/HeroLookup.h"
#include "ui/common/hero/HeroParts.h"
#include "ui/common/list/ListParts.h"
#include "ui/common/list/ListRow.h"
#include "ui/hero/collection/CollectionParts.h"

using namespace collection;
using namespace shortcuts;
using namespace stage;
using kit::Place;

namespace {

constexpr const char* kUpgradePicture = "UICommonFile/yingxiongjiemian_shengji_N.png";
constexpr int kUpgradeTab = 0;
constexpr int kEvolutionTab = 1;
constexpr int kSubStepChooseHero = 1;

// A hero that cannot be looked up counts as no fighter and so sorts to the back.
bool isFighter(uint32_t heroId) {
    const HeroRes* res = kit::lookUpHero(heroId).res;
    return res && res->getHeroType() == HeroRes::kHeroFighter;
}

}  // namespace

bool HeroInfoBackpack::init() {
    if (!BackpackBase::init()) return false;
    addPagePlate();
    m_carryLabel = kit::addCountPlate(this, "");
    // The label must be there before flashView writes to it, and the guide comes last because it
    // needs a button from the rows that flashView fills in.
    flashView();
    if (game().getkDebug()) setGuide();
    return true;
}

void HeroInfoBackpack::flashView() {
    flushData();
    refill();
    m_carryLabel->setString(format("%s %d/%d", "携带数", getItemCount(), getBagSize()));
}

void HeroInfoBackpack::flushData() {
    m_heroList.clear();
    for (int i = 0; i < player().getAllHeroCount(); ++i) m_heroList.push_back(player().getAllHeroId(i));
    // The partition is stable, so both groups keep the order of the player's own list: material A,
    // fighter B, material C, fighter D becomes B, D, A, C.
    std::ranges::stable_partition(m_heroList, isFighter);
    setBagSize(static_cast<int>(player().getHeroBag()));
    setItemCount(static_cast<int>(m_heroList.size()));
}

void HeroInfoBackpack::initListView(int page) {
    // The buttons of the previous page go with its rows. Without this reset the pointer would
    // outlive its button, and addGrowthButtons, which fills it just when it is null, would not
    // replace it.
    m_firstUpgradeButton = nullptr;
    showPage(page, {.size = {kit::kDesignWidth, 808}, .position = {0, 5}, .margin = kRowMargin},
             [this](int index) { return makeRow(index); });
}

Widget* HeroInfoBackpack::makeRow(int index) {
    const uint32_t heroId = m_heroList[static_cast<size_t>(index)];
    const auto [hero, res] = kit::lookUpHero(heroId);
    // An id whose hero is no longer found yields no row, though it still counts as an item until
    // the next flushData.
    if (!hero) return nullptr;

    ListRow* row = ListRow::create(kHeroRow, getPlaceOnPage(index));
    Node* body = row->getBody();
    Node* head = addHead(body, heroId);
    if (hero->isProtected()) kit::addProtectionLock(head);
    Node* plate = kit::addNamePlate(body, kit::getHeroTitle(heroId), getNamePlace());
    kit::addLineupMark(body, heroId, Place::rightOf(plate, 5));
    addLifeAndAttack(body, *hero);
    // Material heroes get no growth buttons, so a page made up of them leaves m_firstUpgradeButton
    // null.
    if (res->getHeroType() != HeroRes::kHeroMaterial) addGrowthButtons(body, heroId);
    return row;
}

void HeroInfoBackpack::addGrowthButtons(Node* row, uint32_t heroId) {
    // The handlers capture the id and not the hero, so a tap does not depend on a Hero object that
    // may be gone by then.
    Node* upgrade = kit::addButton(row, kUpgradePicture, "UICommonFile/yingxiongjiemian_shengji_S.png",
                                   Place::share(0, 0.5).moved(520, 0),
                                   [heroId] { game().switchToUELayer(heroId, kUpgradeTab, kTagUESwitch); });
    kit::addButton(row, "UICommonFile/yingxiongjiemian_jinhua_N.png", "UICommonFile/yingxiongjiemian_jinhua_S.png",
                   Place::rightOf(upgrade, 24),
                   [heroId] { game().switchToUELayer(heroId, kEvolutionTab, kTagUESwitch); });
    if (!m_firstUpgradeButton) m_firstUpgradeButton = upgrade;
}

void HeroInfoBackpack::setGuide() {
    if (game().getLessonSubStep(GuideManage::kGuideUpgrade) != kSubStepChooseHero) return;
    // The page may have no upgrade button at all, and then there is nothing to point at and the
    // lesson does not advance here.
    if (!m_firstUpgradeButton) return;
    const GuideHole hole{.stencil = kUpgradePicture, .target = m_firstUpgradeButton, .alphaThreshold = 0.1f};
    GuideOverlay::showHole(this, hole, [] {
        game().nextSubStep();
        game().switchToUELayer(player().getAllHeroId(0), kUpgradeTab, kTagUESwitch);
    });
}
