// A successful evolution: the old card dissolves into three showers of sparks that fly over to the new one.
#include "ui/hero/growth/evolution/HeroEvolutionLayer.h"

#include <utility>

#include "model/Model.h"
#include "model/player/GMPlayer.h"
#include "model/settings/SoundManage.h"
#include "stage/action/Callback.h"
#include "stage/action/Composites.h"
#include "stage/action/Tweens.h"
#include "stage/scene/ParticleSystem.h"
#include "ui/common/effect/Loops.h"
#include "ui/common/effect/SimpleEff.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/panel/RZLabelPannel.h"
#include "ui/common/panel/RZPannelFrame.h"

using namespace stage;

namespace {

constexpr float kEffectScale = 2.5f;
constexpr float kFlightSeconds = 0.7f;

// A node's opacity reaches its children only where cascading is on, so it is set on every level;
// fading the card holder then takes the picture and the stars along.
void fadeAsAWhole(Node* node) {
    node->setCascadeOpacityEnabled(true);
    for (Node* child : node->getChildren()) fadeAsAWhole(child);
}

void playEffect(Node* parent, SimpleEff::Kind kind, const Vec2& position, SimpleEff::EndCallback onEnd) {
    SimpleEff* effect = kit::add(parent, SimpleEff::create(kind), position);
    effect->setScale(kEffectScale);
    effect->setEffEndCallFun(std::move(onEnd));
}

}  // namespace

void HeroEvolutionLayer::evolutionAni() {
    // Does nothing for a hero without a next form, once the old card is gone, or while a run is
    // still playing.
    if (!m_afterBase || !m_beforeCard || m_animation) return;
    // Set at the start, so that a resync during the flight already finds the pane evolved and does
    // not rebuild it.
    m_evolved = true;
    SoundManage::getManage()->playEffect(SoundRes::kSoundHeroGrowth);
    m_animation = kit::addGroup(this);
    playEffect(m_animation, SimpleEff::kEvolution, m_beforeBase->getPosition() + Vec2(80, 0),
               [](SimpleEff* effect) { effect->removeFromParent(); });
    kit::addTouchBlocker(m_animation);

    fadeAsAWhole(m_beforeCard);
    m_beforeCard->runAction(FadeOut::create(1));
    // With 0.7 seconds of flight the showers land at 0.7, 1.1 and 1.5 seconds. The first sets off
    // the burst; the last clears the old side, by which time the one-second fade is over.
    sendSparks(0, &HeroEvolutionLayer::evoluEff);
    sendSparks(0.4f, nullptr);
    sendSparks(0.8f, &HeroEvolutionLayer::reSetBeforeCar);
}

void HeroEvolutionLayer::sendSparks(float delay, void (HeroEvolutionLayer::*onArrival)()) {
    Node* sparks = ParticleSystem::create("UIHeroRes/evolist.plist");
    // An empty node flies instead when the particles cannot be loaded, because the arrival at the
    // end of the flight is what carries the animation on.
    if (!sparks) sparks = Node::create();
    kit::add(m_animation, sparks, m_beforeBase->getPosition());
    Action* arrive = Callback::create([this, onArrival](Node* arrived) {
        if (onArrival) (this->*onArrival)();
        arrived->removeFromParent();
    });
    sparks->runAction(
        Sequence::create(Delay::create(delay), MoveTo::create(kFlightSeconds, m_afterBase->getPosition()), arrive));
}

void HeroEvolutionLayer::evoluEff() {
    // The end of the burst ends the whole animation, including any shower still in flight.
    playEffect(m_animation, SimpleEff::kEvolutionBurst, m_afterBase->getPosition() - Vec2(20, 20),
               [this](SimpleEff*) { endAnimation(); });
}

void HeroEvolutionLayer::reSetBeforeCar() {
    // Runs once: showEvolvedForm calls it too, in case the animation was cut short before the last
    // shower landed, and a second call finds the card gone.
    if (!m_beforeCard) return;
    std::exchange(m_beforeCard, nullptr)->removeFromParent();
    for (RZPannelFrame* value : m_beforeValues) value->setLabelString("");
    m_currentSoul->setLabelNum(std::to_string(Model::getModel()->getPlayer()->getSoul()), 10);
    m_soulCost->setLabelNum("", 10);
    m_coinCost->setLabelNum("", 10);

    // The icon and the count label hang below the slot and go with its children, so their pointers
    // are nulled at once.
    m_materialSlot->removeAllChildren();
    m_materialIcon = nullptr;
    m_countLabel = nullptr;
    m_materialSlot->setTouchEnabled(false);
    // Switched off but not nulled, as keepEvolution still tests the pointer to tell that this hero
    // could evolve.
    m_evolveButton->setTouchEnabled(false);
}

void HeroEvolutionLayer::endAnimation() {
    // The pointer is cleared before the node goes, so didResume cannot end the same animation
    // twice; the touch blocker goes with the node.
    removeChild(std::exchange(m_animation, nullptr));
    showEvolvedForm();
}

// The new form stands alone, and the empty side asks for the next hero.
void HeroEvolutionLayer::showEvolvedForm() {
    m_evolved = true;
    reSetBeforeCar();
    // The base is still the button that addPresentForm made, so a tap on the prompt opens the list
    // of waiting heroes.
    kit::runLoop(kit::addPicture(m_beforeBase, "UIHeroRes/wenzi_dianjixuanze.png"), kit::fadeOutAndIn(0.5f));
}

void HeroEvolutionLayer::didResume() {
    if (m_animation) endAnimation();
}
