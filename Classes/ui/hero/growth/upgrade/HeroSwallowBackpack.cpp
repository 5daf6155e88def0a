/*
 * Lets the player tick heroes to be swallowed and keeps the totals and locks in step with the
 * ticks. m_chosen holds the ticks for all pages, while m_cells holds just the nodes of the shown
 * page. Each tick and each page change ends in freshItem, which works out the totals and locks
 * from m_chosen. Confirming sends the chosen ids as a form result, after a question if a precious
 * hero is among them. The upgrade lesson also runs through here for three of its sub-steps.
 */
#include "ui/hero/growth/upgrade/HeroSwallowBackpack.h"

#include <algorithm>

#include "control/GameControl.h"
#include "model/progress/GuideManage.h"
#include "ui/common/guide/GuideOverlay.h"
#include "ui/common/hero/HeroLookup.h"
#include "ui/common/list/ChoiceBar.h"
#include "ui/hero/growth/GrowthParts.h"
#include "ui/hero/growth/upgrade/UpgradeRules.h"

using namespace stage;

namespace {

// The upgrade pane handles the sub-steps on either side, 2 and 6, so these numbers have to fit in
// with its own enum.
enum LessonSubStep { kHearOfSwallowing = 3, kTapFirstHero = 4, kTapConfirm = 5 };
constexpr Vec2 kFirstRowCenter{kit::kDesignWidth / 2, 890};

// Blue quality or better counts, except for experience cards, which are there to be swallowed. An
// id without a hero is not precious.
bool isPrecious(uint32_t heroId) {
    const Hero* hero = kit::lookUpHero(heroId).hero;
    return hero && hero->getQuality() >= kQualityBlue && !growth::isExpCard(*hero);
}

}  // namespace

// Needs at least one id. {5, 8, 9} upgrades hero 5 with 8 and 9 ticked; {5} starts without ticks.
HeroSwallowBackpack::HeroSwallowBackpack(const IdList& ids)
    : m_targetHeroId(ids.front()), m_chosen(ids.begin() + 1, ids.end()) {}

bool HeroSwallowBackpack::init() {
    if (!BackpackBase::init()) return false;
    m_heroList = growth::listSwallowable(m_targetHeroId);
    // A tick on a hero that can't be swallowed now would have no row to untick it, yet would still
    // count in the totals and the result.
    std::erase_if(m_chosen, [this](uint32_t id) { return std::ranges::count(m_heroList, id) == 0; });
    if (const Hero* target = kit::lookUpHero(m_targetHeroId).hero) {
        m_needExp = growth::previewUpgrade(*target, {}).expToCap;
    }

    // Comes before the page plate and the list: both need m_barHeight, and freshItem writes to the
    // total labels made here.
    addBottomBar();
    setItemCount(static_cast<int>(m_heroList.size()));
    initListVector();
    addPagePlate(m_barHeight, 16);
    initListView(1);
    setTag(kTagHeroSwallowBackpack);
    // Comes last, as the lesson may point at the confirm button and toggle the first row's tick
    // box.
    setGuide();
    return true;
}

void HeroSwallowBackpack::addBottomBar() {
    ChoiceBar* bar = ChoiceBar::addTo(this);
    m_barHeight = bar->getHeight();
    m_countPannel = bar->addTotal("已选择英雄:", 20, 30);
    m_expPannel = bar->addTotal("获得经验:", kit::kDesignWidth * 0.35f, 30);
    m_confirmButton = bar->addConfirmButton(growth::kConfirmButtonX, [this] { comfirmTouchEvent(); });
}

void HeroSwallowBackpack::initListView(int page) {
    // The old page's nodes must not be touched by freshItem any more. The ticks themselves are in
    // m_chosen and survive the page change.
    m_cells.clear();
    const PageLayout layout{{kit::kDesignWidth, growth::kPageHeight}, {0, m_barHeight}, growth::kRowMargin};
    showPage(page, layout, [this](int index) { return makeRow(index); });
    freshItem();
}

Widget* HeroSwallowBackpack::makeRow(int index) {
    const uint32_t heroId = m_heroList[static_cast<size_t>(index)];
    const growth::RowValue exp{"UIHeroRes/shengjijiemian_xuanzetunshiyingxiong_jingyan.png",
                               std::to_string(growth::sumAbsorbExp({heroId}))};
    const auto [row, body, tickBox] = growth::makeHeroTickRow(
        heroId, getPlaceOnPage(index), exp, m_chosen.contains(heroId),
        [this, heroId](bool ticked) { selectedEvent(heroId, ticked); },
        [heroId] { GameControl::getControl()->switchToHeroProperty(heroId); });

    Node* cover = growth::addRowCover(row, "UICommonFile/tongyonglanzhelan.png");
    Node* remark = growth::addRowRemark(row, "经验已满", color::kRed);
    // Lifts the remark above the cover, which would otherwise dim or hide it.
    remark->setLocalZOrder(cover->getLocalZOrder() + 1);
    Node* padlock = kit::addPicture(body, "UIHeroRes/yingxiongjiemian_chushouyingxiongjiemian_suo.png",
                                    kit::Place(tickBox->getPosition()).z(remark->getLocalZOrder()));
    m_cells.push_back({heroId, tickBox, {cover, remark, padlock}});
    return row;
}

void HeroSwallowBackpack::selectedEvent(uint32_t heroId, bool ticked) {
    kit::setTicked(m_chosen, heroId, ticked);
    freshItem();
}

void HeroSwallowBackpack::freshItem() {
    // Sums the ticked heroes of all pages, not just the shown one.
    const uint32_t totalExp = growth::sumAbsorbExp(getSelectList());
    ChoiceBar::setTotal(m_countPannel, static_cast<int>(m_chosen.size()));
    ChoiceBar::setTotal(m_expPannel, static_cast<int>(totalExp));
    for (const Cell& cell : m_cells) {
        // If 500 is needed, ticks worth 450 leave the other rows open, and one more worth 100
        // makes 550 and locks the rest. Ticked rows stay open so that a choice can be undone.
        const bool locked = totalExp >= m_needExp && !m_chosen.contains(cell.heroId);
        for (Node* mark : cell.lockMarks) mark->setVisible(locked);
    }
}

void HeroSwallowBackpack::comfirmTouchEvent() {
    GameControl* game = GameControl::getControl();
    const IdList chosen = getSelectList();
    // Nothing is sent yet in this case. The answer to the question reaches HeroSwallowLayer, which
    // sends the result itself when the player agrees.
    if (!game->getkDebug() && std::ranges::any_of(chosen, isPrecious)) {
        return game->loadMsgNotify(MsgNotify::kOkCancel, "吞噬英雄中包含4★英雄，是否继续", kMsgSwallowHighStar);
    }
    game->updateForForm(kTagHeroSwallowBackpack, 0, kFormResult, 0, &chosen);
}

// Shows the guide for the present sub-step, if it is one of this list's. The first two callbacks
// advance the lesson and call this again, which leads on to the next guide.
void HeroSwallowBackpack::setGuide() {
    GameControl* game = GameControl::getControl();
    switch (game->getLessonSubStep(GuideManage::kGuideUpgrade)) {
        case kHearOfSwallowing:
            GuideOverlay::showDialogue(
                this,
                "      英雄需要吞噬其它卡牌获得经验才能升级.\n"
                "      好巧刚才的战斗中获得一张“经验猫王”卡牌,那可是能提供大量英雄经验的材料卡牌哦!",
                [this, game] {
                    game->nextSubStep();
                    setGuide();
                });
            break;
        case kTapFirstHero:
            GuideOverlay::showHole(this, {.stencil = "UIGeneral/tongyonglang_N.png", .position = kFirstRowCenter},
                                   [this, game] {
                                       game->nextSubStep();
                                       // The page may have no rows; the lesson then goes on
                                       // without a tick.
                                       if (!m_cells.empty()) m_cells.front().tickBox->toggle();
                                       setGuide();
                                   });
            break;
        case kTapConfirm:
            GuideOverlay::showHole(this,
                                   {.stencil = "UIGeneral/tongyonganniu8_N.png",
                                    .target = m_confirmButton,
                                    .hitSize = {80, 37},
                                    .alphaThreshold = 0.1f},
                                   [this, game] {
                                       // Advances before confirming, so that the upgrade pane can
                                       // find its own sub-step when it is rebuilt with the choice.
                                       game->nextSubStep();
                                       comfirmTouchEvent();
                                   });
            break;
        default: break;
    }
}
