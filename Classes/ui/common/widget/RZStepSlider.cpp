/*
 * Keeps the count in m_state and brings the label and the slider into line with it. A press on a
 * button steps the count at once and starts a hold timer, which hands over to a repeat timer. A
 * drag of the slider goes the other way, from percent to count. Each path then reports to the
 * owner's callback, which can read the new count from getSTEPSLIDER.
 */
#include "ui/common/widget/RZStepSlider.h"

#include <algorithm>

#include "ui/common/layout/Builders.h"

using namespace stage;

namespace {

constexpr float kFontSize = 20;
constexpr float kHoldSeconds = 1;
constexpr float kRepeatSeconds = 0.3f;
constexpr const char* kHoldTimer = "hold";
constexpr const char* kRepeatTimer = "repeat";

}  // namespace

bool RZStepSlider::init() {
    if (!Widget::init()) return false;
    m_count = kit::addLabel(this, "", kFontSize);
    showCount();
    return true;
}

// The release will not arrive.
void RZStepSlider::onExit() {
    Widget::onExit();
    endHold();
}

void RZStepSlider::setMinus(Button* button) {
    if (!button || button == m_minus) return;
    m_minus = button;
    appendButton(button, 0);
}

void RZStepSlider::setSlider(Slider* slider, int gap) {
    if (!slider || slider == m_slider) return;
    m_slider = slider;
    appendToRow(slider, gap);
    slider->addEventListener([this](Slider*, Slider::EventType event) { sliderEvent(event); });
    showPercent();
}

void RZStepSlider::setPlus(Button* button, int gap) {
    if (!button || button == m_plus) return;
    m_plus = button;
    appendButton(button, gap);
    // The plus button completes the row, so only now is its full width known and the count can be
    // centred above it.
    const float rowHeight = std::max(button->getContentSize().height, m_slider ? m_slider->getContentSize().height : 0);
    m_count->setPosition(m_rowWidth / 2, rowHeight + m_count->getContentSize().height / 2);
}

// The gap comes before the part. After a minus button 40 wide, a slider 200 wide with a gap of 10
// starts at 50, has its middle at 150 and leaves the row 250 wide.
void RZStepSlider::appendToRow(Widget* part, int gap) {
    const Size size = part->getContentSize();
    m_rowWidth += static_cast<float>(gap);
    kit::add(this, part, {Vec2(m_rowWidth, 0) + size.center(), kAnchorMiddle});
    m_rowWidth += size.width;
}

void RZStepSlider::appendButton(Button* button, int gap) {
    appendToRow(button, gap);
    button->addTouchEventListener([this](Widget* sender, TouchPhase phase) { buttonTouchEvent(sender, phase); });
}

void RZStepSlider::buttonTouchEvent(Widget* sender, TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        setSchedule(sender);
        LongTouchEvent();
    } else if (phase != TouchPhase::Moved) {
        // A moving finger does not end the hold; the other phases after the start do.
        endHold();
    }
    if (const TouchCallback callback = m_buttonCallback) callback(this, phase);
}

void RZStepSlider::sliderEvent(Slider::EventType event) {
    if (event == Slider::EventType::PercentChanged) {
        // The product is taken in 64 bits, as a large maximum times 100 would overflow 32. The
        // division rounds down: 50 percent of 7 is 3.
        m_state.current = static_cast<int32_t>(int64_t{m_slider->getPercent()} * m_state.maximum / 100);
        showCount();
    }
    if (const SliderCallback callback = m_sliderCallback) callback(this, event);
}

void RZStepSlider::setSchedule(Widget* button) {
    m_pressed = button;
    schedule(kHoldTimer, 0, [this](float dt) { updateDration(dt); });
}

void RZStepSlider::updateDration(float dt) {
    m_heldTime += dt;
    // The repeat starts only after more than a second of summed frame times, so a short tap gives
    // one step.
    if (m_heldTime <= kHoldSeconds) return;
    schedule(kRepeatTimer, kRepeatSeconds, [this](float) { LongTouchEvent(); });
    unschedule(kHoldTimer);
}

void RZStepSlider::LongTouchEvent() {
    if (m_pressed == m_minus && m_state.current > 0) --m_state.current;
    if (m_pressed == m_plus && m_state.current < m_state.maximum) ++m_state.current;
    showCount();
    showPercent();
}

// Stops both timers and clears the sum, so that the next press waits its full second again.
void RZStepSlider::endHold() {
    unscheduleAllCallbacks();
    m_heldTime = 0;
    m_pressed = nullptr;
}

void RZStepSlider::showCount() {
    m_count->setString(stage::format("%d/%d", m_state.current, m_state.maximum));
}

void RZStepSlider::showPercent() {
    if (!m_slider) return;
    // A maximum of 0 would divide by zero, so it shows an empty slider.
    m_slider->setPercent(m_state.maximum > 0 ? static_cast<int>(int64_t{m_state.current} * 100 / m_state.maximum) : 0);
}
