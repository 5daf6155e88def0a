/*
 * Rewrites the time left on each update until the clock is over, then shows the number of free
 * summons, stops updating and tells the handler.
 */
#include "ui/altar/TimeNode.h"

#include "ui/common/layout/Builders.h"

using namespace stage;

namespace {

constexpr float kFontSize = 22;

}  // namespace

bool TimeNode::init(uint32_t seconds, uint32_t freeCount) {
    if (!Node::init()) return false;
    m_clock = FreeCountdown(seconds, FreeCountdown::Ends::kOnTheSecond);
    m_freeCount = freeCount;
    setCascadeOpacityEnabled(true);
    m_noteLabel = kit::addLabel(this, "后可免费召唤", kFontSize, {50, 0}, color::kYellow);
    m_noteLabel->setVisible(false);
    m_timeLabel = kit::addLabel(this, " ", kFontSize, kit::Place::leftOf(m_noteLabel, 2), color::kYellow);
    return true;
}

bool TimeNode::getIsFree() const {
    return m_clock.isOver();
}

void TimeNode::update(float) {
    // One reading serves both the test and the time shown, so the two can't disagree within a
    // frame.
    const double counted = m_clock.getCounted();
    m_noteLabel->setVisible(true);
    if (m_clock.isOverAfter(counted)) {
        m_timeLabel->setVisible(false);
        m_noteLabel->setString(format("可免费召唤%u次", m_freeCount));
        m_noteLabel->setPosition(0, 0);
        // Stopped before the handler runs, so the next frame doesn't call it again.
        unscheduleUpdate();
        if (m_onFree) m_onFree();
        return;
    }
    const uint32_t left = m_clock.getLeftAfter(counted);
    // 3725 seconds give 01:02:05.
    m_timeLabel->setString(format("%02u:%02u:%02u", left / 3600, left % 3600 / 60, left % 60));
}
