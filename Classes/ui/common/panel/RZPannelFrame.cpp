/*
 * Lays out a caption picture, a value and an optional gain in one line. `setLabelString` is the
 * usual way in: it replaces the texts, starts the gain blinking and lays everything out again.
 * `didPause` and `didResume` act on the blinking alone, and do nothing while there is no gain.
 */
#include "ui/common/panel/RZPannelFrame.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "stage/action/Composites.h"
#include "stage/action/Tweens.h"
#include "ui/common/effect/Loops.h"
#include "ui/common/layout/Builders.h"

using namespace stage;

namespace {

constexpr float kFontSize = 24;
constexpr float kFadeSeconds = 1;

}  // namespace

RZPannelFrame* RZPannelFrame::createWithFiles(const std::string& frame, int xGap, const std::string& background) {
    RZPannelFrame* panel = stage::create<RZPannelFrame>();
    return panel->initWithFiles(frame, xGap, background) ? panel : nullptr;
}

bool RZPannelFrame::initWithFiles(const std::string& frame, int xGap, const std::string& background) {
    m_xGap = xGap;
    m_frame = kit::addPicture(this, frame);
    if (!background.empty()) m_background = kit::addPicture(this, background);
    m_value = kit::addLabel(this, "", kFontSize);
    m_value->setAlignment(TextHAlignment::Center, TextVAlignment::Center);
    layOut();
    return true;
}

void RZPannelFrame::setLabelString(const std::string& value, const std::string& gain) {
    m_value->setString(value);
    // The pointer is cleared along with the removal, so that an empty gain leaves nothing for
    // `didResume` and `layOut` to act on.
    removeChild(std::exchange(m_gain, nullptr));
    // The gain takes the value's font size when it is made, so after `setLabelFontSize` a gain
    // already shown keeps its old size until the next value.
    if (!gain.empty()) m_gain = kit::addLabel(this, "+" + gain, m_value->getFontSize(), {}, color::kGreen);
    didResume();
    layOut();
}

void RZPannelFrame::setLabelFontSize(float size) {
    m_value->setFontSize(std::trunc(size));
}

void RZPannelFrame::didPause() {
    if (m_gain) kit::stopLoop(m_gain);
}

void RZPannelFrame::didResume() {
    if (m_gain) kit::runLoop(m_gain, Sequence::create(FadeIn::create(kFadeSeconds), FadeOut::create(kFadeSeconds)));
}

void RZPannelFrame::layOut() {
    const Size frame = m_frame->getContentSize();
    const Size value = m_value->getContentSize();
    const float gainWidth = m_gain ? m_gain->getContentSize().width : 0;
    // Without a background the field is just as wide as the texts, so they start at its left edge.
    // With one, the texts are centred on it, and the panel's width counts the picture even if the
    // texts are wider.
    const Size field = m_background ? m_background->getContentSize() : Size(value.width + gainWidth, value.height);
    const float height = std::max({frame.height, value.height, field.height});
    const float fieldLeft = frame.width + static_cast<float>(m_xGap);

    float valueLeft = fieldLeft + (field.width - value.width - gainWidth) / 2;
    // With a frame 50 wide, a gap of 10, a background of 100, a value of 30 and a gain of 21, the
    // value would start at 60 + 49 / 2 = 84.5 and is put at 84. The gain follows from there, with
    // its middle at 124.5.
    if (m_background && m_gain) valueLeft = std::trunc(valueLeft);

    m_frame->setPosition(frame.width / 2, height / 2);
    if (m_background) m_background->setPosition(fieldLeft + field.width / 2, height / 2);
    m_value->setPosition(valueLeft + value.width / 2, height / 2);
    if (m_gain) m_gain->setPosition(valueLeft + value.width + gainWidth / 2, height / 2);
    setContentSize({fieldLeft + field.width, height});
}
