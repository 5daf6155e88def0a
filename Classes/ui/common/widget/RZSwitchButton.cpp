/*
 * Puts a caption over a button and ties the button's touches to a picture on it: both are there
 * when enabled, neither when not.
 */
#include "ui/common/widget/RZSwitchButton.h"

#include "ui/common/layout/Builders.h"

using namespace stage;

bool RZSwitchButton::init(const std::string& picture, const std::string& overlay, const std::string& caption,
                          int fontSize, const Color3& color) {
    if (!Node::init()) return false;
    m_overlay = overlay;
    m_button = kit::addButton(this, picture, picture, {0, 0, kAnchorBottomLeft});
    setContentSize(m_button->getContentSize());
    setAnchorPoint(kAnchorMiddle);
    kit::addLabel(this, caption, static_cast<float>(fontSize), {}, color);
    return true;
}

void RZSwitchButton::addTouchEventListener(Widget::TouchCallback callback) {
    m_button->addTouchEventListener(std::move(callback));
}

void RZSwitchButton::setButtonEnable(bool enabled) {
    // Clearing first keeps repeated enabling from stacking pictures. The caption belongs to this
    // node, not to the button, and stays.
    m_button->removeAllChildren();
    m_button->setTouchEnabled(enabled);
    if (enabled) kit::addPicture(m_button, m_overlay);
}
