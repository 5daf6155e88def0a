// A picture that takes touches and grows a little under the finger. It is placed by its bottom left corner and keeps
// the size of its first picture.
#pragma once

#include <string>

#include "stage/widget/Widget.h"

class TouchSprite : public stage::Node {
public:
    static TouchSprite* create(const std::string& picture, bool scrambled = false);
    TouchSprite(const std::string& picture, bool scrambled);

    // One callback: each of these two replaces the earlier one. The sender is the touch area, a child of this node.
    void addTouchEventListener(stage::Widget::TouchCallback callback) { m_callback = std::move(callback); }
    void onTap(std::function<void()> action);
    // Switched off, it still keeps touches from what lies below.
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    void enableAction(bool enabled) { m_pressAction = enabled; }

    void setImage(const std::string& picture, bool scrambled = false);
    // Removes the picture and whatever was added to the node; it still takes touches.
    void resetItem();

private:
    void buttonTouchEvent(stage::Widget* sender, stage::TouchPhase phase);

    stage::RefPtr<stage::Widget> m_touchArea;
    stage::Widget::TouchCallback m_callback;
    bool m_pressAction = true;
    bool m_touchEnabled = true;
    stage::RefPtr<stage::Node> m_image;
};
