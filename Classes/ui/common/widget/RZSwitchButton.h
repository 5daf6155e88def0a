// A button with a caption, and a picture that lies on it while it is switched on.
#pragma once

#include <string>

#include "stage/widget/Widget.h"

class RZSwitchButton : public stage::Node {
public:
    static RZSwitchButton* create(const std::string& picture, const std::string& overlay, const std::string& caption,
                                  int fontSize, const stage::Color3& color) {
        return stage::create<RZSwitchButton>(picture, overlay, caption, fontSize, color);
    }

    using Node::init;
    virtual bool init(const std::string& picture, const std::string& overlay, const std::string& caption, int fontSize,
                      const stage::Color3& color);
    virtual void addTouchEventListener(stage::Widget::TouchCallback callback);
    void setButtonEnable(bool enabled);

private:
    stage::Widget* m_button = nullptr;
    std::string m_overlay;
};
