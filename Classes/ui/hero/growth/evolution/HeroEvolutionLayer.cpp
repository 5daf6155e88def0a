/*
 * Works out whether the hero may evolve, sends the request, and settles the pane once the model
 * has changed. The choice lives in one map from candidate to chosen flag, from which the count
 * label, the obstacle check and the request are all read. The lesson runs beside this: its hole
 * calls the same touch handler as the button, success moves it on to the praise, and a refusal
 * ends it.
 */
#include "ui/hero/growth/evolution/HeroEvolutionLayer.h"

#include <algorithm>
#include <string>

#include "config/hero/HeroEvolveCfg.h"
#include "config/hero/HeroResCfg.h"
#include "control/GameControl.h"
#include "framework/notify/SentRequest.h"
#include "model/Model.h"
#include "model/player/GMPlayer.h"
#include "model/progress/GuideManage.h"
#include "ui/common/guide/GuideOverlay.h"
#include "ui/common/hero/HeroLookup.h"
#include "ui/common/panel/RZLabelPannel.h"
#include "ui/hero/growth/GrowthParts.h"

namespace {

// Matched against the sub step that the game control counts, so the values must follow the order
// of the lesson.
enum LessonSubStep { kHearOfEvolving = 0, kTapEvolve = 1, kHearPraise = 2 };

bool isUniversal(uint32_t heroId) {
    const Hero* hero = kit::lookUpHero(heroId).hero;
    return hero && hero->getResId() == ResPool::getHeroResCfg()->getUniversalResId();
}

}  // namespace

bool HeroEvolutionLayer::init() {
    const auto [hero, kind] = kit::lookUpHero(m_heroId);
    if (!Layer::init() || !hero) return false;
    initLayer(*hero, *kind);
    setTag(kTagHeroEvolutionPane);
    // Comes after initLayer, because the lesson looks for the evolve button.
    setGuide();
    return true;
}

std::vector<uint32_t> HeroEvolutionLayer::getChosenMaterials() const {
    std::vector<uint32_t> ids;
    for (const auto& [id, chosen] : m_materials) {
        if (chosen) ids.push_back(id);
    }
    return ids;
}

void HeroEvolutionLayer::setMaterialList(const Selection* materials) {
    // The label is also null once the old card has been cleared away, so a choice that arrives
    // after the evolution is ignored.
    if (!materials || !m_countLabel) return;
    m_materials = *materials;
    std::vector<uint32_t> chosen = getChosenMaterials();
    // Counts all chosen cards, so it must come before the list is cut down to universal ones.
    m_countLabel->setString(growth::formatFraction(chosen.size(), m_neededCount));

    std::erase_if(chosen, [](uint32_t id) { return !isUniversal(id); });
    // The picture changes only when universal cards make up the full count. With 3 needed, 3
    // universal ones show the universal card, while 2 and one of the asked kind leave the picture
    // alone. The empty check guards back() when none are needed.
    if (chosen.empty() || chosen.size() != m_neededCount) return;
    const auto [universal, kind] = kit::lookUpHero(chosen.back());
    kit::setPicture(m_materialIcon, kind->getIconName(universal->getQuality()), true);
}

void HeroEvolutionLayer::keepChoice(const std::vector<uint32_t>& chosen) {
    // Otherwise the cards that the new pane chose by itself stay chosen.
    if (std::ranges::none_of(chosen, [this](uint32_t id) { return m_materials.contains(id); })) return;
    Selection kept = m_materials;
    // Walks the candidates, not the old choice, so a vanished card is not added back: candidates 4
    // and 7 with an old choice of 7 and 9 leave just 7 chosen.
    for (auto& [id, isChosen] : kept) isChosen = std::ranges::count(chosen, id) != 0;
    setMaterialList(&kept);
}

// The first obstacle in this order is the one told. It is reached through the evolve button or the
// lesson's hole over it, and that button is made only for a hero with an evolve step.
std::string HeroEvolutionLayer::findObstacle() const {
    const Hero& hero = *kit::lookUpHero(m_heroId).hero;
    const HeroEvolveCfg& step = *hero.getEvolveStep();
    const GMPlayer& player = *Model::getModel()->getPlayer();
    if (hero.getLv() < step.getMaxLv()) return "英雄等级未满";
    if (getChosenMaterials().size() != m_neededCount) return "消耗卡牌数量不足";
    if (step.getCoin() > player.getCoinSum()) return "金币不足";
    if (step.getSoul() > player.getSoul()) return "卡魂不足";
    return {};
}

void HeroEvolutionLayer::evolutionTouchEvent() {
    GameControl* game = GameControl::getControl();
    const std::string obstacle = findObstacle();
    if (!obstacle.empty()) {
        game->loadMsgNotify(MsgNotify::kOk, obstacle);
        return leaveLesson();
    }
    // The lesson does not move on here; it waits for the reply, which comes back through evolved
    // or leaveLesson.
    game->heroEvolve(m_heroId, getChosenMaterials());
}

void HeroEvolutionLayer::evolved() {
    evolutionAni();
    if (catchUpLesson()) setGuide();
}

// Only an evolution moves a hero on from the form that the pane shows as his present.
bool HeroEvolutionLayer::keepEvolution(const SentRequest* sent) {
    const Hero* hero = kit::lookUpHero(m_heroId).hero;
    // The first number of the request is the hero's id, so an evolution sent for another hero does
    // not count.
    const bool isOwn = m_evolved || (sent && sent->number(0) == m_heroId);
    if (!m_evolveButton || !hero || !isOwn) return false;
    // m_present still holds the form from when the pane was built; if the hero matches it, nothing
    // has evolved and the caller builds the pane afresh.
    if (hero->getQuality() == m_present.quality && hero->getExceedLv() == m_present.exceedLv) return false;
    // When m_evolved is set, the animation is running or over, and it brings the pane to rest by
    // itself.
    if (!m_evolved) {
        showEvolvedForm();
        if (catchUpLesson()) setGuide();
    }
    // The one total on the pane, as fetched.
    m_currentSoul->setLabelNum(std::to_string(Model::getModel()->getPlayer()->getSoul()), 10);
    return true;
}

bool HeroEvolutionLayer::catchUpLesson() {
    return GameControl::getControl()->passLessonSubStep(GuideManage::kGuideEvolve, kTapEvolve);
}

void HeroEvolutionLayer::leaveLesson() {
    GameControl* game = GameControl::getControl();
    if (game->getLessonSubStep(GuideManage::kGuideEvolve) == kTapEvolve) game->finishCurStep();
}

void HeroEvolutionLayer::setGuide() {
    GameControl* game = GameControl::getControl();
    auto goOn = [this, game] {
        game->nextSubStep();
        setGuide();
    };
    switch (game->getLessonSubStep(GuideManage::kGuideEvolve)) {
        case kHearOfEvolving:
            GuideOverlay::showDialogue(this, "      英雄进化不仅能提高英雄等级上限,属性成长也会提高哦.", goOn);
            break;
        case kTapEvolve:
            // A hero that cannot evolve has no button to point at, so the lesson skips on to the
            // praise instead of getting stuck.
            if (!m_evolveButton) return goOn();
            GuideOverlay::showHole(
                this, {.stencil = growth::kButtonStencil, .target = m_evolveButton, .hitSize = growth::kButtonHitSize},
                [this] { evolutionTouchEvent(); });
            break;
        case kHearPraise:
            GuideOverlay::showDialogue(this, "      主力实力又提升不少哦,让我们在战斗中看看英雄实力的增长吧.", [game] {
                game->finishCurStep();
                game->switchScriptLayer(kStoryNormal);
            });
            break;
        default: break;
    }
}
