// The evolution pane as it is first shown.
#include "ui/hero/growth/evolution/HeroEvolutionLayer.h"

#include "config/hero/HeroEvolveCfg.h"
#include "config/hero/HeroEvolvePool.h"
#include "config/hero/HeroResCfg.h"
#include "control/GameControl.h"
#include "framework/image/CutImage.h"
#include "model/Model.h"
#include "model/player/GMPlayer.h"
#include "ui/common/hero/HeroLookup.h"
#include "ui/common/hero/HeroParts.h"
#include "ui/common/hero/HeroSimpleCar.h"
#include "ui/common/panel/RZLabelPannel.h"
#include "ui/hero/growth/GrowthParts.h"

using namespace stage;
using kit::Place;

namespace {

constexpr const char* kCardBase = "UIHeroRes/dika.png";
constexpr const char* kSlotFrame = "UIGeneral/tongyongkuang1.png";
constexpr float kBeforeX = kit::kDesignWidth / 4;
constexpr float kAfterX = kit::kDesignWidth * 3 / 4;
constexpr float kCardY = 626;
constexpr float kSlotY = 210;
constexpr Vec2 kShadowOffset{-20, -20};
// Added to the quality to get the number of stars: quality 1 shows 3.
constexpr uint32_t kStarsOfWhite = 2;

}  // namespace

// The present form and the slot are built for every hero, since a refusal needs them too: addCosts
// places its lines beside the slot. Only a hero that passes all three checks gets a next form, a
// count label and an evolve button; for others those pointers stay null, which the rest of the
// class tests.
void HeroEvolutionLayer::initLayer(const Hero& hero, const HeroRes& kind) {
    const Place bottom(kit::kDesignWidth / 2, 0, kAnchorMiddleBottom);
    // The layer takes the size of its panel. At depth -2 panel and ornament lie below the card's
    // shadow, which is at -1.
    setContentSize(kit::addCutImage(this, CutImage::kHalfPanel, bottom.z(-2))->getContentSize());
    kit::addPicture(this, "UIHeroRes/jinhuajiemian_fazhen.png", bottom.z(-2));
    addPresentForm(hero, kind);
    addMaterialSlot();

    HeroQuality nextQuality{};
    uint32_t nextExceedLv = 0;
    // Fills the next quality and exceed level through its last two arguments; a result other than
    // 0 means there is no further step.
    const bool isAtTop = ResPool::getHeroResCfg()->getNextQualityExceedLv(hero.getQuality(), hero.getExceedLv(),
                                                                          nextQuality, nextExceedLv) != 0;
    const HeroEvolveCfg* step = hero.getEvolveStep();
    const HeroEvolveCfg* next = ResPool::getHeroEvolvePool()->getRes(nextQuality, nextExceedLv);
    // The order of the checks picks the text: a kind that cannot evolve is told so even when it is
    // also at the top. The row looked up for the top is never used, because isAtTop returns before
    // it is read.
    if (kind.getHeroEvolveType() != HeroRes::kEvolvable) return addRefusal("不可进化");
    if (isAtTop) return addRefusal("已达最高品质");
    // Past this line both pointers are valid, as the calls below dereference them.
    if (!step || !next) return addRefusal("不可进化");

    addNextForm(kind, *next);
    addMaterials(hero, *step);
    addCosts(step->getCoin(), step->getSoul());
    m_evolveButton = kit::addGeneralButton(this, 1, "UIButtonLabel/anniuwenzi_jinhua.png", {kAfterX, kSlotY},
                                           [this] { evolutionTouchEvent(); });
}

void HeroEvolutionLayer::addPresentForm(const Hero& hero, const HeroRes& kind) {
    m_beforeBase = kit::addButton(this, kCardBase, kCardBase, {kBeforeX, kCardY},
                                  [] { GameControl::getControl()->loadWaitEvolutionLayer(); });
    kit::addPicture(this, "UIHeroRes/kapaiyinying.png", Place(m_beforeBase->getPosition() + kShadowOffset).z(-1));
    m_beforeCard = addCard(m_beforeBase, true, hero.getQuality());

    // Kept beyond the layout: keepEvolution compares the hero with it later to see whether he has
    // moved on.
    m_present = {hero.getQuality(), hero.getExceedLv(), hero.getLv(), hero.getLevelCap()};
    m_beforeValues = addValueColumn(kBeforeX - 15, kind, m_present);
    // The level is the last entry of the column. It turns red while the hero is below his cap, as
    // at 35 of 40.
    if (m_present.level < m_present.levelCap) m_beforeValues.back()->setLabelStringColor(color::kRed);
}

void HeroEvolutionLayer::addNextForm(const HeroRes& kind, const HeroEvolveCfg& next) {
    m_afterBase = kit::addPicture(this, kCardBase, {kAfterX, kCardY});
    addCard(m_afterBase, false, next.getQuality());
    kit::addPicture(this, "UIHeroRes/jinhuajiemian_jiantou.png", {kit::kDesignWidth / 2, 580, kAnchorMiddleBottom});
    // The new values are worked out for the level at which the next form begins, not for the
    // hero's present level.
    addValueColumn(kAfterX, kind, {next.getQuality(), next.getExceedLv(), next.getBeginLv(), next.getMaxLv()});
}

// The stars stand on the card's outer side.
Node* HeroEvolutionLayer::addCard(Node* base, bool isPresent, uint32_t quality) {
    const Size size = base->getContentSize();
    // Picture and stars hang on one holder, so the animation can fade and remove them together and
    // leave the base standing.
    Node* holder = kit::addGroup(base, {0, 0}, size);
    // The card's own button is off, which leaves a tap on the present form to the base below it.
    kit::add(holder, HeroSimpleCar::create(m_heroId, isPresent, true, true))->setButtonEnable(false);

    // Stars run down from 25 below the top edge, 15 outside the side edge. With pictures 20 high
    // each is 25 lower than the last.
    Vec2 position(isPresent ? -15 : size.width + 15, size.height - 25);
    for (uint32_t star = 0; star < quality + kStarsOfWhite; ++star) {
        const Node* picture = kit::addPicture(holder, "UIHeroRes/chakanshuxingjiemian_xiaoxingxing.png", position);
        position.y -= picture->getContentSize().height + 5;
    }
    return holder;
}

HeroEvolutionLayer::ValueColumn HeroEvolutionLayer::addValueColumn(float centerX, const HeroRes& kind,
                                                                   const Form& form) {
    const HeroResCfg& rules = *ResPool::getHeroResCfg();
    // Turns a base value of the kind into the value that it has at this form's quality, exceed
    // level and level.
    auto getGrown = [&](uint32_t base) {
        return std::to_string(rules.MajorAttribute(form.quality, form.exceedLv, form.level, base));
    };
    float bottom = 330;
    auto addValue = [&](const char* mark, const std::string& text, int gap) {
        RZPannelFrame* panel = kit::addValuePanel(this, mark, text, {centerX, bottom, kAnchorMiddleBottom},
                                                  "UIHeroRes/jinhuajiemian_shuzhiheikuang.png", gap);
        // The next panel starts 7 above this one: with panels 40 high the bottoms are 330, 377,
        // 424 and 471.
        bottom += panel->getContentSize().height + 7;
        return panel;
    };
    // A braced list is evaluated from left to right, so this order is both the order on screen and
    // that of ValueColumn; addPresentForm relies on the level being last.
    return {
        addValue(growth::kLeadMark, std::to_string(rules.getQualityExceedLead(form.quality, form.exceedLv)), 7),
        addValue(growth::kAttackMark, getGrown(kind.getBaseAttack()), 7),
        addValue(growth::kLifeMark, getGrown(kind.getBaseHp()), 7),
        addValue(growth::kLevelMark, growth::formatFraction(form.level, form.levelCap), 5),
    };
}

void HeroEvolutionLayer::addMaterialSlot() {
    // Count and candidates are read at the tap, so the slot can be built before addMaterials fills
    // them.
    m_materialSlot = kit::addButton(this, kSlotFrame, kSlotFrame, {kBeforeX, kSlotY}, [this] {
        GameControl::getControl()->loadHeroMaterialLayer(m_neededCount, m_materials);
    });
    m_materialIcon = kit::addArt(m_materialSlot, "resUpdate/hero_icon_default.png");
}

// As many cards of the asked kind as it takes are chosen already; universal ones never are.
void HeroEvolutionLayer::addMaterials(const Hero& hero, const HeroEvolveCfg& step) {
    HeroQuality quality{};
    uint32_t kindId = 0;
    // Besides quality and kind this sets m_neededCount, which the choice and the label below
    // depend on, so it must run first.
    step.decomposeType(&hero, quality, kindId, m_neededCount);
    // An unknown kind leaves the default picture in the slot.
    if (const HeroRes* kind = ResPool::getHeroPool()->getRes(kindId)) {
        kit::setPicture(m_materialIcon, kind->getIconName(quality), true);
    }

    GameControl::IdList sameKind;
    GameControl::IdList universal;
    GameControl::getControl()->getEvolveHeroMaterial(m_heroId, sameKind, universal);
    for (uint32_t id : universal) m_materials[id] = false;
    // Chooses from the end of the list: of 5 cards with 2 needed, indices 3 and 4 give 2 and 1 and
    // are chosen, while index 2 gives 3 and is not. With fewer cards than needed all are chosen.
    for (size_t i = 0; i < sameKind.size(); ++i) m_materials[sameKind[i]] = sameKind.size() - i <= m_neededCount;

    Node* plate = kit::addPicture(m_materialSlot, "UIHeroRes/jinhuajiemian_touxiangxiaoheikuang.png",
                                  Place::inside(kAnchorBottomRight).moved(-8, 10));
    m_countLabel = kit::addLabel(plate, growth::formatFraction(getChosenMaterials().size(), m_neededCount), 18);
    kit::addPicture(this, "UIHeroRes/jinhuajiemian_dianjigenghuan.png", {kBeforeX, 135});
}

void HeroEvolutionLayer::addCosts(uint32_t coins, uint32_t souls) {
    auto addCost = [this](const char* caption, uint32_t amount, float linesUp) {
        RZLabelPannel* panel = RZLabelPannel::createWithString(caption);
        panel->setLabelNum(std::to_string(amount), 10);
        // Lines are counted from the middle of the slot: coins one up, souls level, the current
        // total one down. A panel 25 high makes a step of 40.
        const float rise = linesUp * (panel->getContentSize().height + 15);
        return kit::add(this, panel, Place::rightOf(m_materialSlot, 10).moved(0, rise));
    };
    m_coinCost = addCost("消耗金币:", coins, 1);
    m_soulCost = addCost("消耗卡魂:", souls, 0);
    m_currentSoul = addCost("当前卡魂:", Model::getModel()->getPlayer()->getSoul(), -1);
}

void HeroEvolutionLayer::addRefusal(const std::string& reason) {
    // No candidates were gathered and the needed count is still 0, so the chooser must not open.
    m_materialSlot->setTouchEnabled(false);
    // The prices read 0, but the line with the player's current souls is still filled in.
    addCosts(0, 0);
    Label* label = kit::addLabel(this, reason, 30, {}, color::kRed);
    label->setPosition(kit::kDesignWidth * 2 / 3 + label->getContentSize().width / 2, kCardY + kShadowOffset.y);
    label->setRotation(-30);
    label->enableOutline({color::kBlack, 255}, 2);
}
