// Chooses a count from 0 to a maximum with a minus button, a slider and a plus button in a row, and shows it above
// them. A held button repeats. The row starts at the widget's position.
#pragma once

#include <cstdint>

#include "stage/widget/Slider.h"

namespace stage {
class Button;
class Label;
}  // namespace stage

// The count and its maximum; the other fields are the owner's, and are only carried along.
struct STEPSLIDER {
    uint32_t id = 0;
    bool flag = false;
    int32_t current = 0;
    int32_t maximum = 0;
    uint32_t extra = 0;
};

class RZStepSlider : public stage::Widget {
public:
    using SliderCallback = std::function<void(RZStepSlider* sender, stage::Slider::EventType event)>;

    static RZStepSlider* create(const STEPSLIDER& state) { return stage::initialized(new RZStepSlider(state)); }
    explicit RZStepSlider(const STEPSLIDER& state) : m_state(state) {}

    bool init() override;
    void onExit() override;

    // In this order. Null, and a part that is in place already, are ignored.
    void setMinus(stage::Button* button);
    void setSlider(stage::Slider* slider, int gap);
    void setPlus(stage::Button* button, int gap);

    // Both have this widget as their sender. The first hears the two buttons.
    void addTouchEventListener(TouchCallback callback) { m_buttonCallback = std::move(callback); }
    void addEventListenerSlider(SliderCallback callback) { m_sliderCallback = std::move(callback); }

    STEPSLIDER* getSTEPSLIDER() { return &m_state; }

private:
    void appendToRow(stage::Widget* part, int gap);
    void appendButton(stage::Button* button, int gap);
    void buttonTouchEvent(stage::Widget* sender, stage::TouchPhase phase);
    void sliderEvent(stage::Slider::EventType event);
    void setSchedule(stage::Widget* button);
    void updateDration(float dt);
    void LongTouchEvent();
    void endHold();
    void showCount();
    void showPercent();

    stage::Button* m_minus = nullptr;
    stage::Button* m_plus = nullptr;
    float m_rowWidth = 0;
    float m_heldTime = 0;
    stage::Widget* m_pressed = nullptr;
    stage::Slider* m_slider = nullptr;
    stage::Label* m_count = nullptr;
    STEPSLIDER m_state;
    TouchCallback m_buttonCallback;
    SliderCallback m_sliderCallback;
};
