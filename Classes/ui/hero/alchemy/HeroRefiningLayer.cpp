/*
 * Holds the choice to be refined, draws its first six entries as cards and adds up the souls of
 * all of them. setHeroList() and setFragList() fill one list and clear the other, while m_isHero
 * remembers which was set last, even if it is empty. confirm() sends the filled list; on success
 * refiningAni() plays, and its end calls initLayer(), which also built the pane at the start.
 * Since initLayer() removes all children, it has to set the slot, panel and hint pointers anew
 * each time.
 */
#include "ui/hero/alchemy/HeroRefiningLayer.h"

#include "config/hero/HeroResCfg.h"
#include "control/game/Shortcuts.h"
#include "control/protocol/CommandCode.h"
#include "framework/image/CutImage.h"
#include "framework/notify/ResyncNotice.h"
#include "stage/action/Callback.h"
#include "stage/action/Composites.h"
#include "stage/action/Tweens.h"
#include "stage/base/Log.h"
#include "ui/common/effect/SimpleEff.h"
#include "ui/common/hero/HeroLookup.h"
#include "ui/common/hero/HeroParts.h"
#include "ui/common/panel/RZPannelFrame.h"
#include "ui/common/widget/RZSelectFrame.h"
#include "ui/hero/alchemy/RefineChoice.h"
#include "ui/hero/collection/CollectionParts.h"

using namespace shortcuts;
using namespace stage;
using kit::Place;

namespace {

// In the order in which the slots fill: down the left side, then down the right.
constexpr std::array<Vec2, HeroRefiningLayer::kSlotCount> kSlotCorners{
    {{168, 545}, {87, 392}, {114, 225}, {438, 552}, {514, 396}, {505, 221}}};

constexpr int kFrontZOrder = 1000;
// Higher than kFrontZOrder, so the blocker lies over the button and the effect.
constexpr int kBlockerZOrder = 10001;
constexpr float kWhirlSeconds = 1;
// Two full turns.
constexpr float kWhirlDegrees = -720;
constexpr float kEffectScale = 3.5f;

}  // namespace

bool HeroRefiningLayer::init() {
    if (!Node::init()) return false;
    initLayer();
    return true;
}

void HeroRefiningLayer::initLayer() {
    removeAllChildren();
    // Only the lists are cleared. m_isHero keeps its value, so the chooser next opens on the kind
    // used last.
    m_heroList.clear();
    m_fragList.clear();

    Node* backdrop = kit::addCutImage(this, CutImage::kRefiningPanel, Place().z(-1));
    // The pane takes its size from the backdrop before anything is placed, because the backdrop's
    // height, the button and the cauldron's centre all depend on it.
    setContentSize(backdrop->getContentSize());
    backdrop->setPosition(kit::kDesignWidth / 2, getContentSize().height / 2);
    addSlots();

    Node* button =
        kit::addGeneralButton(this, 1, "UIButtonLabel/anniuwenzi_queding.png",
                              Place::inside(kAnchorMiddleBottom).moved(0, 80).z(kFrontZOrder), [this] { confirm(); });
    m_soulPannel = kit::addValuePanel(this, collection::kSoulIcon, "", Place::above(button, 16), "");
    showSouls(0);
    m_hints = kit::addGroup(this, Place(0, 0).z(kFrontZOrder));
}

void HeroRefiningLayer::addSlots() {
    for (size_t i = 0; i < kSlotCount; ++i) {
        RZSelectFrame* slot = RZSelectFrame::createWithBackgroundFile("UIHeroRes/shengjijiemian_touxiangkuang.png");
        // Every slot opens the same chooser with the whole choice, read at the time of the tap.
        slot->onTap([this] { game().LoadHeroRefiBags(m_isHero, m_heroList, m_fragList); });
        // The table holds corners, but the slot is placed by its middle, so half its size is
        // added: a 100 by 100 frame at (168, 545) would be centred on (218, 595).
        m_selectFrames[i] = kit::add(this, slot, {kSlotCorners[i] + slot->getSelectFramSize().center(), kAnchorMiddle});
    }
}

void HeroRefiningLayer::setHeroList(const std::vector<uint32_t>& heroIds) {
    m_isHero = true;
    m_heroList = heroIds;
    m_fragList.clear();
    freshSelectHero();
}

void HeroRefiningLayer::setFragList(const std::vector<Fragment>& fragments) {
    m_isHero = false;
    m_heroList.clear();
    m_fragList = fragments;
    // Empty stacks go at once, so a choice made up of nothing else counts as no choice in
    // confirm().
    std::erase_if(m_fragList, [](const Fragment& stack) { return stack.getCount() == 0; });
    freshSelectFrag();
}

void HeroRefiningLayer::showResynced(const ResyncNotice& notice, const stage::Ref* screen) {
    if (notice.findSent(screen, kCmdHeroRefin) || notice.findSent(screen, kCmdFragmentRefin)) return initLayer();
    refining::dropGone(m_heroList);
    refining::dropGone(m_fragList);
    m_isHero ? freshSelectHero() : freshSelectFrag();
}

void HeroRefiningLayer::freshSelectHero() {
    // Without this, a shorter choice would leave cards of the previous one in the later slots.
    emptySlots();
    uint32_t souls = 0;
    for (size_t i = 0; i < m_heroList.size(); ++i) {
        const auto [hero, res] = kit::lookUpHero(m_heroList[i]);
        // The index still moves on, so a hero who is missing leaves his slot empty.
        if (!hero) continue;
        souls += static_cast<uint32_t>(game().getHeroResCfg()->getHeroAbsorbSoul(hero));
        // Only the cards stop at the slot count: of eight heroes, all eight add souls and the last
        // two get no card.
        if (i < kSlotCount) m_selectFrames[i]->setCard(kit::makePicture(res->getIconName(hero->getQuality()), true));
    }
    showSouls(souls);
}

void HeroRefiningLayer::freshSelectFrag() {
    emptySlots();
    uint32_t souls = 0;
    for (size_t i = 0; i < m_fragList.size(); ++i) {
        const Fragment& stack = m_fragList[i];
        // The count is passed in, so a stack takes one slot but gives souls for all its chosen
        // pieces.
        souls += game().getHeroResCfg()->getSoulFromFlagment(stack.getResId(), stack.getQuality(), stack.getCount());
        if (i < kSlotCount) {
            m_selectFrames[i]->setCard(collection::makeFragmentIcon(stack.getResId(), stack.getQuality()));
        }
    }
    showSouls(souls);
}

void HeroRefiningLayer::emptySlots() {
    for (RZSelectFrame* slot : m_selectFrames) slot->setCard(nullptr);
}

void HeroRefiningLayer::showSouls(uint32_t gain) {
    // With 120 souls owned and a gain of 45, the panel reads "120+45".
    m_soulPannel->setLabelString(format("%d+%d", player().getSoul(), gain));
}

void HeroRefiningLayer::confirm() {
    // At most one list is filled, so the order of these tests does not matter. The choice is not
    // cleared on sending: success clears it through refiningAni(), and a failure leaves it to be
    // tried again.
    if (!m_heroList.empty()) {
        game().heroRefin(m_heroList);
    } else if (!m_fragList.empty()) {
        game().fragmentRefin(m_fragList);
    } else {
        // A hint is laid out for the design area, in which the pane stands higher up.
        m_hints->setPosition(Vec2() - getParent()->getPosition());
        kit::showHint(m_hints, "请先选择炼化的英雄或碎片");
    }
}

void HeroRefiningLayer::refiningAni() {
    const Vec2 cauldron = getContentSize().center() + Vec2(5, 5);
    SimpleEff* effect = kit::add(this, SimpleEff::create(SimpleEff::kRefine), Place(cauldron).z(kFrontZOrder));
    effect->setScale(kEffectScale);
    // The end of the effect, not of the cards' flight, empties the pane.
    effect->setEffEndCallFun([this](SimpleEff*) { initLayer(); });
    // The lists are still filled during the animation, so a tap on the button would send the same
    // choice again.
    kit::addTouchBlocker(this, kBlockerZOrder);
    for (const RZSelectFrame* slot : m_selectFrames) whirlCard(*slot, cauldron);
}

void HeroRefiningLayer::whirlCard(const RZSelectFrame& slot, const Vec2& target) {
    // The strong reference keeps the card alive between leaving the slot and joining the pane.
    const RefPtr<Sprite> card = slot.getCard();
    if (!card) return;
    card->removeFromParent();
    // As the pane's child, the card moves in the same coordinates as the target.
    kit::add(this, card.get(), slot.getPosition());
    Action* whirl =
        Spawn::create(MoveTo::create(kWhirlSeconds, target), RotateBy::create(kWhirlSeconds, kWhirlDegrees));
    // The move and the turn run together, and the card is removed once both are done.
    card->runAction(Sequence::create(whirl, Callback::create([node = card.get()] { node->removeFromParent(); })));
}
