#include "framework/widget/ErrorRemind.h"

#include "framework/GameFont.h"
#include "framework/RZEngine.h"
#include "framework/scene/Placement.h"
#include "stage/app/Director.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"

using namespace stage;

namespace {

constexpr double kRestSeconds = 1.000001;
constexpr float kDriftPerFrame = 2;
constexpr float kTravelLimit = 120;
constexpr float kFontSize = 24;
constexpr int kBackgroundZOrder = 10;
constexpr int kBeforeEveryScreen = -128;

}  // namespace

ErrorRemind::~ErrorRemind() {
    stop();
}

bool ErrorRemind::init() {
    if (!Layer::init()) return false;
    m_background = engine::RZEngine::getSprite("UILogin/tongyongxiaotishikuang.png");
    if (!m_background) return false;

    const Size design = getDesignSize();
    m_background->setPosition(design.width / 2, design.height / 4 * 3);
    addChild(m_background, kBackgroundZOrder);
    listenForTaps();

    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(kAnchorBottomLeft);
    setContentSize(design);
    scheduleUpdate();
    return true;
}

void ErrorRemind::listenForTaps() {
    m_touchListener = TouchListener::create();
    m_touchListener->onTouchBegan = [](const Touch&) { return true; };
    m_touchListener->onTouchEnded = [this](const Touch&) { dismiss(); };
    Director::getInstance()->getTouchDispatcher()->addListener(m_touchListener, kBeforeEveryScreen);
}

void ErrorRemind::setErrorLabel(const std::string& text) {
    m_background->removeAllChildren();
    Label* label = Label::createWithTTF(text, kGameFont, kFontSize);
    label->setPosition(m_background->getContentSize().center());
    m_background->addChild(label);
}

void ErrorRemind::setRemindPosition(const Vec2& position) {
    m_background->setPosition(position);
}

Vec2 ErrorRemind::getErrorLabelPosition() const {
    return m_background ? m_background->getPosition() : Vec2();
}

void ErrorRemind::update(float dt) {
    if (m_phase == Phase::kWaiting) {
        m_waitedTime += dt;
        if (m_waitedTime > kRestSeconds) m_phase = Phase::kDrifting;
        return;
    }

    m_background->setPositionY(m_background->getPositionY() + kDriftPerFrame);
    m_travelled += kDriftPerFrame;
    if (m_phase == Phase::kEnded) {
        stop();
        removeFromParent();
    } else if (m_travelled >= kTravelLimit) {
        m_phase = Phase::kEnded;
        notifyEnd();
    }
}

void ErrorRemind::dismiss() {
    stop();
    if (m_endCallback) {
        notifyEnd();
    } else {
        removeFromParent();
    }
}

void ErrorRemind::stop() {
    unscheduleUpdate();
    if (m_touchListener) m_touchListener->remove();
    m_touchListener.reset();
}

// The callback may remove the box, or replace itself.
void ErrorRemind::notifyEnd() {
    const RefPtr<ErrorRemind> held = this;
    if (const EndCallback callback = m_endCallback) callback(nullptr);
}
