/*
 * Lays a touch area of the first picture's size over that picture and handles its touches: first
 * the growing and shrinking, then the owner's callback. Both children are held by counted
 * references, so either can be taken out of the node without being lost.
 */
#include "ui/common/widget/TouchSprite.h"

#include "stage/action/Tweens.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/widget/TapCallback.h"

using namespace stage;

namespace {

constexpr float kPressedScale = 1.05f;
constexpr float kScaleSeconds = 0.1f;

}  // namespace

TouchSprite* TouchSprite::create(const std::string& picture, bool scrambled) {
    return initialized(new TouchSprite(picture, scrambled));
}

TouchSprite::TouchSprite(const std::string& picture, bool scrambled) : m_image(kit::makePicture(picture, scrambled)) {
    setContentSize(m_image->getContentSize());
    kit::add(this, m_image.get());
    m_touchArea = kit::addTapArea(this, getContentSize(), {}, {});
    m_touchArea->addTouchEventListener([this](Widget* sender, TouchPhase phase) { buttonTouchEvent(sender, phase); });
}

void TouchSprite::onTap(std::function<void()> action) {
    m_callback = kit::callbackForTap(std::move(action));
}

// The node's size and the touch area are left alone, so a picture of another size does not change
// where touches count.
void TouchSprite::setImage(const std::string& picture, bool scrambled) {
    removeChild(m_image);
    m_image = kit::add(this, kit::makePicture(picture, scrambled));
}

void TouchSprite::resetItem() {
    removeAllChildren();
    m_image.reset();
    // The touch area went with the other children; m_touchArea kept it alive to be put back.
    addChild(m_touchArea);
}

void TouchSprite::buttonTouchEvent(Widget* sender, TouchPhase phase) {
    if (!m_touchEnabled) return;
    // A finger that slides off shrinks the picture without waiting for the release.
    const bool left = phase == TouchPhase::Moved && !sender->containsWorldPoint(sender->getTouchMovePosition());
    if (m_pressAction && phase == TouchPhase::Began) runAction(ScaleTo::create(kScaleSeconds, kPressedScale));
    if (m_pressAction && (phase == TouchPhase::Ended || left)) runAction(ScaleTo::create(kScaleSeconds, 1));
    if (const Widget::TouchCallback callback = m_callback) callback(sender, phase);
}
