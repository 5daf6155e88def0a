/*
 * Previews and starts the upgrade of one hero. Materials come from the swallow screen or from the
 * one-key choice, and initAfterSwallow rebuilds the whole pane around them. The upgrade button
 * sends just the request; upgraded() then plays the animation and moves the lesson on. During the
 * animation the figures already show the new state, while the slots keep their materials until
 * upgradeEffEndCall clears them.
 */
#include "ui/hero/growth/upgrade/HeroUpGradeLayer.h"

#include <utility>

#include "config/hero/HeroResCfg.h"
#include "control/GameControl.h"
#include "framework/image/CutImage.h"
#include "model/progress/GuideManage.h"
#include "model/settings/SoundManage.h"
#include "stage/action/Callback.h"
#include "stage/action/Composites.h"
#include "stage/action/Tweens.h"
#include "ui/common/effect/SimpleEff.h"
#include "ui/common/guide/GuideOverlay.h"
#include "ui/common/hero/HeroLookup.h"
#include "ui/common/hero/HeroParts.h"
#include "ui/common/hero/HeroSimpleCar.h"
#include "ui/common/panel/RZProgressFrame.h"
#include "ui/common/widget/RZSelectFrame.h"
#include "ui/hero/growth/GrowthParts.h"
#include "ui/hero/growth/upgrade/UpgradeRules.h"

using namespace stage;
using kit::Place;

namespace {

constexpr const char* kSlotPicture = "UIHeroRes/shengjijiemian_touxiangkuang.png";
constexpr const char* kValuePlate = "UIHeroRes/shengjijiemian_shuzhikuang.png";
// Slots are numbered down the left column and then down the right: 0 to 2 stand at x 90, 3 to 5 at
// x 510.
constexpr size_t kSlotsPerColumn = 3;
constexpr float kColumnLefts[] = {90, 510};
constexpr float kSlotsBottom = 310;
constexpr float kSlotGap = 20;
constexpr float kFlightSeconds = 1;
constexpr int kHintZOrder = 1000;

// The sub-steps in between belong to the material list.
enum LessonSubStep { kTapSlot = 2, kTapUpgrade = 6, kHearLevelIsFull = 7, kTapEvolutionTab = 8 };
// The tab is not a node of this pane, so its guide hole is placed by a fixed point instead of a
// target.
constexpr Vec2 kEvolutionTabCenter{222, 989};

}  // namespace

bool HeroUpGradeLayer::init() {
    // Refusing an unknown hero here is what lets showValues and checkBelowCap use the hero without
    // a test.
    if (!Layer::init() || !kit::lookUpHero(m_heroId).hero) return false;
    setTag(kTagHeroUpGradePane);
    initAfterSwallow({});
    return true;
}

// The order matters. Removing the children leaves the member pointers stale, so the add methods
// set them again before showValues and freshSelectHero use them. addHero lays itself out from the
// slots, so addSlots goes first, and the guide comes last because it points at the finished nodes.
void HeroUpGradeLayer::initAfterSwallow(IdList materials) {
    removeAllChildren();
    // The group went with the children; upgradeAni would otherwise try to remove a stale node.
    m_animation = nullptr;
    m_materialIds = std::move(materials);

    const Place bottom(kit::kDesignWidth / 2, 0, kAnchorMiddleBottom);
    setContentSize(kit::addCutImage(this, CutImage::kUpgradePanel, bottom.z(-1))->getContentSize());
    addSlots();
    addHero();
    addFigures();
    addButtons();
    showValues(m_materialIds);
    freshSelectHero();
    setGuide();
}

void HeroUpGradeLayer::addSlots() {
    for (size_t i = 0; i < kSlotCount; ++i) {
        RZSelectFrame* slot = RZSelectFrame::createWithBackgroundFile(kSlotPicture);
        slot->onTap([this] { selectFrameEvent(); });
        const Size size = slot->getSelectFramSize();
        // Rows count from the top, but y grows upwards. Slot 4 is in row 1 of the right column and
        // has one slot below it; if slots are 100 high, its corner is at (510, 310 + 120). Slot 3
        // above it has two below and sits at y 550.
        const auto slotsBelow = static_cast<float>(kSlotsPerColumn - 1 - i % kSlotsPerColumn);
        const Vec2 corner(kColumnLefts[i / kSlotsPerColumn], kSlotsBottom + slotsBelow * (size.height + kSlotGap));
        m_materialFrames[i] = kit::add(this, slot, {corner + size.center(), kAnchorMiddle});
    }
}

void HeroUpGradeLayer::addHero() {
    // Builds upwards from the slots' bottom line: attack, life, progress bar, then the card. Each
    // piece is placed from the top edge of the one beneath it, so a change of height moves all
    // that is above.
    const float left = m_materialFrames.front()->getBoundingBox().getMaxX() + 20;
    m_atkPannel = kit::addValuePanel(this, growth::kAttackMark, "", {left + 42, kSlotsBottom}, kValuePlate);
    m_hpPannel = kit::addValuePanel(this, growth::kLifeMark, "",
                                    {left + 42, m_atkPannel->getBoundingBox().getMaxY() + 10}, kValuePlate);
    m_progressFrame =
        kit::add(this, RZProgressFrame::createWithFile(), {left, m_hpPannel->getBoundingBox().getMaxY() + 10});

    m_heroCard = HeroSimpleCar::create(m_heroId, true, true, true);
    // The first slot is in the left column and the last in the right one, so their mean x is the
    // middle between the columns.
    const float middle = (m_materialFrames.front()->getPositionX() + m_materialFrames.back()->getPositionX()) / 2;
    const float cardBottom = m_progressFrame->getBoundingBox().getMaxY() + 40;
    kit::add(this, m_heroCard, {middle, cardBottom + m_heroCard->getContentSize().height / 2});
}

void HeroUpGradeLayer::addFigures() {
    Node* captions =
        kit::addPicture(this, "UIHeroRes/shengjijiemiangudingwenzi.png", {kit::kDesignWidth / 2 - 60, 228});
    // The labels are children of the caption picture and placed by a share of its size: 0.5 starts
    // from its middle, 1 from its right edge. They move with the picture.
    auto addFigure = [captions](double share, float x, float y) {
        return kit::addLabel(captions, "0", 24, Place::share(share, 0.5, kAnchorMiddleLeft).moved(x, y));
    };
    m_coinLabel = addFigure(0.5, -85, 20);
    m_absorbExpLabel = addFigure(0.5, -85, -27);
    m_nextLvExpLabel = addFigure(1, 6, 20);
    m_maxLvExpLabel = addFigure(1, 6, -27);
}

void HeroUpGradeLayer::addButtons() {
    const Node* oneKey = kit::addGeneralButton(this, 1, "UIButtonLabel/anniuwenzi_yijianxuanze.png",
                                               {150, 80, kAnchorBottomLeft}, [this] { selectWhiteCardEvent(); });
    m_upgradeButton = kit::addGeneralButton(this, 1, "UIButtonLabel/anniuwenzi_shengji.png", Place::rightOf(oneKey, 90),
                                            [this] { upgradeTouchEvent(); });
}

// With materials, shows what the upgrade would give; with an empty list, the hero as he is. It
// reads its parameter and not m_materialIds, so that upgradeAni can show the plain state while the
// slots are still filled.
void HeroUpGradeLayer::showValues(const IdList& materials) {
    const kit::HeroWithRes found = kit::lookUpHero(m_heroId);
    const Hero& hero = *found.hero;
    const growth::UpgradePreview preview = growth::previewUpgrade(hero, materials);
    const auto level = static_cast<int>(hero.getLv());
    const auto levels = static_cast<int>(preview.levels);

    auto getGain = [&](uint32_t base) {
        const HeroResCfg& rules = *ResPool::getHeroResCfg();
        // The gain is the attribute with the extra levels minus the attribute with none. Materials
        // too weak for a level give "0", whereas no materials give an empty text.
        const uint32_t gain = rules.MajorAttribute(&hero, base, levels) - rules.MajorAttribute(&hero, base, 0);
        return materials.empty() ? std::string() : std::to_string(gain);
    };
    m_atkPannel->setLabelString(std::to_string(hero.getProTotalValue(kHeroAtk)), getGain(found.res->getBaseAttack()));
    m_hpPannel->setLabelString(std::to_string(hero.getProTotalValue(kHeroHp)), getGain(found.res->getBaseHp()));
    if (materials.empty()) {
        m_progressFrame->setLevelLabel(std::to_string(level));
        m_progressFrame->setPercentage(preview.percentBefore);
    } else {
        // A hero at level 10 who would gain 3 levels is animated from 10 to 13. The other branch
        // sets the level and the bar outright.
        m_progressFrame->setAnimateLV(level, level + levels);
        m_progressFrame->setAnimateEXP(preview.percentBefore, preview.percentAfter);
    }
    m_coinLabel->setString(std::to_string(preview.coins));
    m_absorbExpLabel->setString(std::to_string(preview.absorbExp));
    m_nextLvExpLabel->setString(std::to_string(preview.expToNextLevel));
    m_maxLvExpLabel->setString(std::to_string(preview.expToCap));
    // An upgrade without materials must not be sent, so the button is both disabled and greyed.
    kit::setUsable(m_upgradeButton, !materials.empty());
    m_upgradeButton->setColor(materials.empty() ? color::kGray : color::kWhite);
}

void HeroUpGradeLayer::freshSelectHero() {
    for (size_t i = 0; i < kSlotCount; ++i) {
        // Slots past the end of the list look up id 0. Where no resource is found the slot is
        // emptied, so with two materials slots 2 to 5 lose whatever card they had.
        const auto [hero, res] = kit::lookUpHero(i < m_materialIds.size() ? m_materialIds[i] : 0);
        m_materialFrames[i]->setCard(res ? kit::makePicture(res->getIconName(hero->getQuality()), true) : nullptr);
    }
}

void HeroUpGradeLayer::selectFrameEvent() {
    // The swallow screen expects the target first and takes the rest as ticks, so the present
    // choice is shown ticked when it opens.
    IdList ids{m_heroId};
    ids.insert(ids.end(), m_materialIds.begin(), m_materialIds.end());
    GameControl::getControl()->switchToHeroSwallowLayer(ids);
}

void HeroUpGradeLayer::selectWhiteCardEvent() {
    if (!checkBelowCap()) return;
    // Replaces the earlier choice, even when nothing suitable is found. The hint has to be added
    // after this call, since the rebuild removes all children.
    initAfterSwallow(growth::pickFodder(m_heroId, kSlotCount));
    if (!m_materialIds.empty()) return;
    // Cancels the parent's offset for the hint: with the parent at (0, 150) the group is put at
    // (0, -150).
    Node* designArea = kit::addGroup(this, Place(getParent() ? -getParent()->getPosition() : Vec2()).z(kHintZOrder));
    kit::showHint(designArea, "您没有合适的低品质英雄可供选择,请手动进行选择");
}

void HeroUpGradeLayer::upgradeTouchEvent() {
    // Nothing changes on the pane here; the figures and slots wait for upgraded().
    if (checkBelowCap()) GameControl::getControl()->heroUpgrade(m_heroId, m_materialIds);
}

bool HeroUpGradeLayer::checkBelowCap() const {
    const Hero& hero = *kit::lookUpHero(m_heroId).hero;
    if (hero.getLv() < hero.getLevelCap()) return true;
    GameControl::getControl()->loadMsgNotify(MsgNotify::kOk, "英雄等级已达上限");
    return false;
}

void HeroUpGradeLayer::upgraded() {
    upgradeAni();
    // The guide is shown again just when the lesson moved on; an ordinary upgrade leaves it alone.
    if (catchUpLesson()) setGuide();
}

bool HeroUpGradeLayer::catchUpLesson() {
    return GameControl::getControl()->passLessonSubStep(GuideManage::kGuideUpgrade, kTapUpgrade);
}

void HeroUpGradeLayer::upgradeAni() {
    SoundManage::getManage()->playEffect(SoundRes::kSoundHeroGrowth);
    // Shows the hero as the model now has him and disables the button, before the cards have
    // flown.
    showValues({});

    // Ends an earlier run that may still be going, along with its cards and touch blocker.
    removeChild(m_animation);
    m_animation = kit::addGroup(this);
    SimpleEff* effect =
        kit::add(m_animation, SimpleEff::create(SimpleEff::kUpgrade), m_heroCard->getPosition() - Vec2(30, 30));
    effect->setScale(3);
    effect->setEffEndCallFun([this](SimpleEff*) { upgradeEffEndCall(); });
    kit::addTouchBlocker(m_animation);
    // Swells and shrinks in half a second each, so it takes as long as the cards' flight of one
    // second.
    m_heroCard->getCarSpr()->runAction(Sequence::create(ScaleTo::create(0.5f, 1.5f), ScaleTo::create(0.5f, 1)));
    flyMaterialsIntoCard();
}

// Takes the cards out of the slots themselves instead of copying them, so each slot is empty as
// soon as its card takes off. Slots without a card are passed over.
void HeroUpGradeLayer::flyMaterialsIntoCard() {
    for (const RZSelectFrame* slot : m_materialFrames) {
        // Holds a reference while the card has no parent; removing it from the slot could
        // otherwise free it before it is added to the animation group.
        const RefPtr<Sprite> card = slot->getCard();
        if (!card) continue;
        card->removeFromParent();
        kit::add(m_animation, card.get(), slot->getPosition());
        // Moves and spins at the same time: -720 degrees is two full turns during the flight. The
        // card removes itself on arrival.
        Action* flight = Spawn::create(MoveTo::create(kFlightSeconds, m_heroCard->getPosition()),
                                       RotateBy::create(kFlightSeconds, -720));
        card->runAction(Sequence::create(flight, Callback::create([](Node* node) { node->removeFromParent(); })));
    }
}

// Runs when the effect ends. It forgets the materials, so that the swallow screen doesn't get them
// as ticks, and removes the group, which lifts the touch blocker as well.
void HeroUpGradeLayer::upgradeEffEndCall() {
    m_materialIds.clear();
    freshSelectHero();
    // The member is set to null before the group goes, so it never points at a removed node.
    removeChild(std::exchange(m_animation, nullptr));
}

void HeroUpGradeLayer::setGuide() {
    GameControl* game = GameControl::getControl();
    // Shared by the upgrade button and the evolution tab; each case adds either a target or a
    // position.
    GuideHole buttonHole{.stencil = growth::kButtonStencil, .hitSize = growth::kButtonHitSize};
    switch (game->getLessonSubStep(GuideManage::kGuideUpgrade)) {
        case kTapSlot:
            GuideOverlay::showHole(
                this, {.stencil = kSlotPicture, .target = m_materialFrames[0], .alphaThreshold = 0.1f}, [this, game] {
                    // Advances before the swallow screen opens, because its list looks up the
                    // sub-step while it is being built.
                    game->nextSubStep();
                    selectFrameEvent();
                });
            break;
        case kTapUpgrade:
            // A hole over a button without materials would strand the player; the lesson goes on with the answer.
            if (m_materialIds.empty()) break;
            buttonHole.target = m_upgradeButton;
            // Does not advance the lesson, unlike the other holes. The sub-step stays at 6 until
            // the upgrade has gone through and catchUpLesson moves it on.
            GuideOverlay::showHole(this, buttonHole, [this] { upgradeTouchEvent(); });
            break;
        case kHearLevelIsFull:
            GuideOverlay::showDialogue(this, "      英雄等级已满,是时候进行进化了.", [this, game] {
                game->nextSubStep();
                setGuide();
            });
            break;
        case kTapEvolutionTab:
            buttonHole.position = kEvolutionTabCenter;
            GuideOverlay::showHole(this, buttonHole, [game] {
                // Ends this lesson step before asking the growth screen to show the evolution. The
                // callback holds no pointer to this pane.
                game->finishCurStep();
                game->updateForForm(kTagHeroUpGrade, 0, kFormShowEvolution);
            });
            break;
        default: break;
    }
}
