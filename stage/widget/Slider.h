// A horizontal bar with a ball that the finger sets to a percentage. It takes the size of its bar picture, and a
// drag on it does not scroll the list it lies in.
#pragma once

#include <functional>
#include <string>

#include "stage/widget/Widget.h"

namespace stage {

class Sprite;
class WidgetPicture;

class Slider : public Widget {
public:
    enum class EventType { PercentChanged = 0 };
    using Callback = std::function<void(Slider* sender, EventType event)>;

    static Slider* create();
    Slider();

    void loadBarTexture(const std::string& file);
    // Shown from the left end up to the ball.
    void loadProgressBarTexture(const std::string& file);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = {});

    // Clamped to 0-100. Fires no event.
    void setPercent(int percent);
    int getPercent() const { return m_percent; }
    void addEventListener(Callback callback) { m_callback = std::move(callback); }

    void setContentSize(const Size& size) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

protected:
    Rect getTouchArea() const override;
    void updateLook() override;

private:
    void follow(const Touch& touch);

    WidgetPicture* m_bar;
    Sprite* m_progress;
    WidgetPicture* m_ball;
    WidgetPicture* m_ballPressed;
    Size m_progressSize;
    Callback m_callback;
    int m_percent = 0;
};

}  // namespace stage
