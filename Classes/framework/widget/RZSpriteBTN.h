// A large framed button whose word pulses, and changes its picture under the finger. Only the middle of the frame
// takes touches.
#pragma once

#include "stage/widget/Widget.h"

namespace stage {
class Button;
class Sprite;
}  // namespace stage

class RZSpriteBTN : public stage::Widget {
public:
    // Null when the frame or the normal picture is missing.
    static RZSpriteBTN* create(const std::string& frameImage, const std::string& normalImage,
                               const std::string& pressedImage);
    RZSpriteBTN(std::string frameImage, std::string normalImage, std::string pressedImage);

    bool init() override;

    // These stand in for the widget's own two, and hear the touch area with this button as the sender.
    void addTouchEventListener(TouchCallback callback) { m_callback = std::move(callback); }
    void onTap(std::function<void()> action);
    void setBTNtouchEnable(bool enabled);

private:
    void addTouchArea(const stage::Size& frameSize);
    void btnTouchEvent(stage::Widget* sender, stage::TouchPhase phase);

    std::string m_frameImage;
    std::string m_normalImage;
    std::string m_pressedImage;
    stage::RefPtr<stage::Button> m_touchArea;
    stage::RefPtr<stage::Sprite> m_word;
    TouchCallback m_callback;
};
