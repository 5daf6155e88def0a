/*
 * Lays out a caption and a number in one line, with an optional picture behind the number. The
 * setters that can change a size or the gap end in `adjustPosition`, which places all parts again
 * and renews the panel's size. The gap is a single value shared by `setLabelNum` and
 * `setNumBackground`, so the last call decides it.
 */
#include "ui/common/panel/RZLabelPannel.h"

#include <algorithm>
#include <cmath>

#include "ui/common/layout/Builders.h"

using namespace stage;

namespace {

constexpr float kFontSize = 24;

}  // namespace

RZLabelPannel* RZLabelPannel::createWithString(const std::string& name) {
    RZLabelPannel* panel = stage::create<RZLabelPannel>();
    return panel->initWithString(name) ? panel : nullptr;
}

bool RZLabelPannel::initWithString(const std::string& name) {
    m_name = kit::addLabel(this, name, kFontSize);
    m_number = kit::addLabel(this, "", kFontSize);
    m_number->setVerticalAlignment(TextVAlignment::Center);
    adjustPosition();
    // Replaces the size just set by `adjustPosition`: until a later change lays the panel out
    // again, it measures as its caption alone, without the gap.
    setContentSize(m_name->getContentSize());
    return true;
}

void RZLabelPannel::setLabelNum(const std::string& text, int gap) {
    m_number->setString(text);
    m_gap = gap;
    adjustPosition();
}

void RZLabelPannel::setNumBackground(const std::string& picture, int gap) {
    removeChild(m_background);
    // Behind the labels, which stay at the default order.
    m_background = kit::addPicture(this, picture, kit::Place().z(-1));
    m_gap = gap;
    adjustPosition();
}

void RZLabelPannel::setLabelNumFontSize(float size) {
    // Fractions are dropped, so 24.8 becomes 24.
    m_name->setFontSize(std::trunc(size));
    m_number->setFontSize(std::trunc(size));
    adjustPosition();
}

void RZLabelPannel::setLabelNameOutline(const Color4& color, int width) {
    m_name->enableOutline(color, static_cast<float>(width));
    adjustPosition();
}

void RZLabelPannel::setLabelNumOutline(const Color4& color, int width) {
    m_number->enableOutline(color, static_cast<float>(width));
    adjustPosition();
}

void RZLabelPannel::adjustPosition() {
    const Size name = m_name->getContentSize();
    const Size number = m_number->getContentSize();
    // The picture, once there is one, sets the width of the field whatever the length of the
    // number. With a caption 80 wide, a gap of 10 and a picture 60 wide, the number's middle is at
    // 120 and the panel is 150 wide.
    const Size field = m_background ? m_background->getContentSize() : number;
    const float height = std::max({name.height, number.height, field.height});
    const float fieldLeft = name.width + static_cast<float>(m_gap);

    m_name->setPosition(name.width / 2, height / 2);
    m_number->setPosition(fieldLeft + field.width / 2, height / 2);
    if (m_background) m_background->setPosition(m_number->getPosition());
    setContentSize({fieldLeft + field.width, height});
}
