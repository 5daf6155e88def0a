/*
 * Combines a button, a hint above it and a card laid on the button into one slot. setCard switches
 * between the empty and the filled state, and the hint's visibility records which one holds, so
 * didResume reads it to decide whether to blink.
 */
#include "ui/common/widget/RZSelectFrame.h"

#include "stage/action/Composites.h"
#include "stage/action/Tweens.h"
#include "ui/common/effect/Loops.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/widget/TapCallback.h"

using namespace stage;

namespace {

constexpr int kTagCard = 100;
constexpr int kCardZOrder = 10;
constexpr float kFadeSeconds = 1.5f;
constexpr float kPulseSeconds = 0.2f;

}  // namespace

RZSelectFrame* RZSelectFrame::createWithBackgroundFile(const std::string& picture) {
    RZSelectFrame* frame = stage::create<RZSelectFrame>();
    return frame->initWithBackGroundFile(picture) ? frame : nullptr;
}

bool RZSelectFrame::initWithBackGroundFile(const std::string& picture) {
    Button* button = Button::create(picture, picture);
    setContentSize(button->getContentSize());
    m_button = kit::add(this, button);
    m_button->addTouchEventListener([this](Widget* sender, TouchPhase phase) { buttonTouchEvent(sender, phase); });
    m_hint = kit::addPicture(this, "UIHeroRes/shengjijiemian_dianjixuanze.png");
    // Starts in the empty state, which also sets the hint blinking.
    setCard(nullptr);
    return true;
}

void RZSelectFrame::setCard(Sprite* card) {
    m_hint->setVisible(!card);
    if (!card) {
        // The hint is a child of the slot and not of the button, so it survives this.
        m_button->removeAllChildren();
        return didResume();
    }
    // The tag is how getCard finds the card again.
    kit::add(m_button, card, kit::Place().z(kCardZOrder))->setTag(kTagCard);
    kit::stopLoop(m_hint);
}

Sprite* RZSelectFrame::getCard() const {
    return m_button->getChildByTag<Sprite>(kTagCard);
}

void RZSelectFrame::onTap(std::function<void()> action) {
    m_callback = kit::callbackForTap(std::move(action));
}

void RZSelectFrame::didPause() {
    kit::stopLoop(m_hint);
}

void RZSelectFrame::didResume() {
    if (m_hint->isVisible()) kit::runLoop(m_hint, kit::fadeOutAndIn(kFadeSeconds));
}

void RZSelectFrame::buttonTouchEvent(Widget* sender, TouchPhase phase) {
    if (phase == TouchPhase::Ended) {
        runAction(Sequence::create(ScaleTo::create(kPulseSeconds, 1.1f), ScaleTo::create(kPulseSeconds, 1)));
    }
    // Calls a copy, so a callback that sets another one does not destroy itself while it runs.
    if (const TouchCallback callback = m_callback) callback(sender, phase);
}
