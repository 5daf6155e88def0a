/*
 * Puts together the mailbox button and a lamp that swings from its top. The light's pointer
 * doubles as the on and off state, so repeated calls from the wall's polling change nothing, and
 * frame updates are scheduled when the light goes on.
 */
#include "ui/hall/wall/WallMessageBTN.h"

#include "ui/common/layout/Builders.h"

using namespace stage;

namespace {

// In degrees.
constexpr float kWidestSwing = 20;
constexpr float kSwingPerFrame = 0.7f;

}  // namespace

bool WallMessageBTN::init() {
    m_button =
        kit::addButton(this, "UICommonFile/xinxiang_N.png", "UICommonFile/xinxiang_S.png", {0, 0, kAnchorBottomLeft});
    setContentSize(m_button->getContentSize());
    m_lampHolder = kit::add(this, Node::create(), {76, 120, kAnchorMiddleTop});
    Node* lamp = kit::addPicture(m_lampHolder, "UIHallRes/deng.png", {0, 0, kAnchorBottomLeft});
    m_lampHolder->setContentSize(lamp->getContentSize());
    return true;
}

void WallMessageBTN::update(float) {
    const float angle = m_lampHolder->getRotation();
    // Turns after passing the limit: from 0, the 29th frame reaches 20.3 and the next one swings
    // back.
    if (angle >= kWidestSwing) m_swingsBack = true;
    if (angle <= -kWidestSwing) m_swingsBack = false;
    m_lampHolder->setRotation(angle + (m_swingsBack ? -kSwingPerFrame : kSwingPerFrame));
}

void WallMessageBTN::didResume() {
    // Without a light the lamp has to hang still.
    if (m_light) scheduleUpdate();
}

void WallMessageBTN::setMessageAni() {
    if (m_light) return;
    m_light = kit::addPicture(m_lampHolder, "UIHallRes/xinxiangdengguang.png", kit::Place::share(0.5, 0).moved(0, 8));
    scheduleUpdate();
}

void WallMessageBTN::resetMessageAni() {
    if (!m_light) return;
    unscheduleUpdate();
    // Straightens the lamp, which may have stopped at any angle.
    m_lampHolder->setRotation(0);
    m_lampHolder->removeChild(m_light);
    m_light = nullptr;
}
