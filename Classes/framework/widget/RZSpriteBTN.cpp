#include "framework/widget/RZSpriteBTN.h"

#include "framework/RZEngine.h"
#include "stage/action/Composites.h"
#include "stage/action/Tweens.h"
#include "stage/scene/Sprite.h"
#include "stage/widget/Button.h"

using namespace stage;
using engine::RZEngine;

namespace {

constexpr double kTouchWidthShare = 0.65;
constexpr float kPulseScale = 1.05f;
constexpr float kHalfPulseSeconds = 0.3f;

}  // namespace

RZSpriteBTN* RZSpriteBTN::create(const std::string& frameImage, const std::string& normalImage,
                                 const std::string& pressedImage) {
    return initialized(new RZSpriteBTN(frameImage, normalImage, pressedImage));
}

RZSpriteBTN::RZSpriteBTN(std::string frameImage, std::string normalImage, std::string pressedImage)
    : m_frameImage(std::move(frameImage)),
      m_normalImage(std::move(normalImage)),
      m_pressedImage(std::move(pressedImage)) {}

bool RZSpriteBTN::init() {
    if (!Widget::init()) return false;
    Sprite* frame = RZEngine::getSprite(m_frameImage);
    m_word = RZEngine::getSprite(m_normalImage);
    if (!frame || !m_word) return false;

    const Size size = frame->getContentSize();
    frame->setPosition(size.center());
    addChild(frame);
    addTouchArea(size);
    m_word->setPosition(m_touchArea->getContentSize().center());
    m_touchArea->addChild(m_word);
    setContentSize(size);
    return true;
}

void RZSpriteBTN::addTouchArea(const Size& frameSize) {
    m_touchArea = Button::create();
    m_touchArea->setScale9Enabled(true);
    m_touchArea->setContentSize({frameSize.width * kTouchWidthShare, frameSize.height});
    m_touchArea->setPosition(frameSize.center());
    m_touchArea->addTouchEventListener([this](Widget* sender, TouchPhase phase) { btnTouchEvent(sender, phase); });
    addChild(m_touchArea);

    ScaleBy* swell = ScaleBy::create(kHalfPulseSeconds, kPulseScale);
    m_touchArea->runAction(RepeatForever::create(Sequence::create(swell, swell->reverse())));
}

void RZSpriteBTN::onTap(std::function<void()> action) {
    addTouchEventListener([action = std::move(action)](Widget*, TouchPhase phase) {
        if (phase == TouchPhase::Ended) action();
    });
}

void RZSpriteBTN::setBTNtouchEnable(bool enabled) {
    m_touchArea->setTouchEnabled(enabled);
}

void RZSpriteBTN::btnTouchEvent(Widget* /*sender*/, TouchPhase phase) {
    const bool pressed = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    if (const Sprite* word = RZEngine::getSprite(pressed ? m_pressedImage : m_normalImage)) {
        m_word->setSpriteFrame(word->getSpriteFrame());
    }
    // A copy, since the callback may replace itself.
    if (const TouchCallback callback = m_callback) callback(this, phase);
}
