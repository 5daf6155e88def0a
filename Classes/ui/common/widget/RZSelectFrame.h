// A slot for a card that is to be consumed. While it is empty a blinking hint asks for a choice.
#pragma once

#include <string>

#include "stage/widget/Widget.h"

namespace stage {
class Sprite;
}

class RZSelectFrame : public stage::Widget {
public:
    static RZSelectFrame* createWithBackgroundFile(const std::string& picture);
    virtual bool initWithBackGroundFile(const std::string& picture);

    stage::Size getSelectFramSize() const { return m_button->getContentSize(); }
    // Null empties the slot. A card that is already there stays under a new one.
    void setCard(stage::Sprite* card);
    stage::Sprite* getCard() const;

    // These stand in for the widget's own two. The sender is the frame's button, a child of this slot.
    void addTouchEventListener(TouchCallback callback) { m_callback = std::move(callback); }
    void onTap(std::function<void()> action);
    // Takes the button's touches over altogether: no pulse and no callback.
    void setTouchEvent(TouchCallback handler) { m_button->addTouchEventListener(std::move(handler)); }

    void didPause();
    void didResume();

private:
    void buttonTouchEvent(stage::Widget* sender, stage::TouchPhase phase);

    stage::Sprite* m_hint = nullptr;
    stage::Widget* m_button = nullptr;
    TouchCallback m_callback;
};
