/*
 * Shows one of three states: the next spin is free, it costs an item, or a clock runs down to a
 * free one. update keeps running while the clock counts and unschedules itself in either of the
 * other two states, which are final.
 */
#include "ui/welfare/TableTimeNode.h"

#include "ui/common/layout/Builders.h"

using namespace stage;

namespace {

constexpr float kFontSize = 20;
constexpr float kLineOffset = 15;

// 125 seconds give 02:05; minutes are not turned into hours, so 3600 give 60:00.
std::string formatTime(uint32_t seconds) {
    return format("%02u:%02u", seconds / 60, seconds % 60);
}

}  // namespace

bool TableTimeNode::init(uint32_t seconds, uint32_t freeCount) {
    if (!Node::init()) return false;
    m_clock = FreeCountdown(seconds, FreeCountdown::Ends::kPastTheSecond);
    m_freeCount = freeCount;
    m_statusLabel = kit::addLabel(this, " ", kFontSize);
    m_timeGroup = kit::addGroup(this, {0, -kLineOffset});
    m_timeLabel = kit::addLabel(m_timeGroup, formatTime(seconds) + "  ", kFontSize, {}, color::kRed);
    // Moved left by half its width, so that the time ends where the caption, anchored at its left
    // edge, begins.
    m_timeLabel->setPositionX(-m_timeLabel->getContentSize().width / 2);
    kit::addLabel(m_timeGroup, "后免费", kFontSize, {0, 0, kAnchorMiddleLeft}, color::kYellow);
    m_timeGroup->setVisible(false);
    scheduleUpdate();
    return true;
}

bool TableTimeNode::getIsFree() const {
    return isFreeAfter(m_clock.getCounted());
}

// Without a free spin left it never counts, and never turns free.
bool TableTimeNode::isFreeAfter(double counted) const {
    return m_freeCount != 0 && m_clock.isOverAfter(counted);
}

void TableTimeNode::update(float) {
    // Read once, so that the test for a free spin and the time shown rest on the same moment.
    const double counted = m_clock.getCounted();
    const bool free = isFreeAfter(counted);
    const bool counting = !free && m_freeCount != 0;
    m_timeGroup->setVisible(counting);
    if (!counting) {
        showStatus(free, 0);
        unscheduleUpdate();
        return;
    }
    m_timeLabel->setString(formatTime(m_clock.getLeftAfter(counted)));
    showStatus(false, kLineOffset);
}

void TableTimeNode::showStatus(bool free, float y) {
    m_statusLabel->setString(free ? "本次免费" : "消耗 幸运符*1");
    m_statusLabel->setColor(free ? color::kWhite : color::kYellow);
    m_statusLabel->setPosition(0, y);
}
