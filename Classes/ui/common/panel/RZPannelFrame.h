// A caption picture followed by a value, which may lie on a picture and may be followed by a blinking green gain. It
// is placed by its bottom left corner and keeps its size current.
#pragma once

#include <string>

#include "stage/text/Label.h"

class RZPannelFrame : public stage::Node {
public:
    static RZPannelFrame* createWithFiles(const std::string& frame, int xGap, const std::string& background = {});
    bool initWithFiles(const std::string& frame, int xGap, const std::string& background);

    // The gain is shown behind a "+"; an empty one removes it.
    void setLabelString(const std::string& value, const std::string& gain = {});
    // These take effect on the layout with the next value.
    void setLabelFontSize(float size);
    void setXpadding(int xGap) { m_xGap = xGap; }
    void setLabelAlignment(stage::TextHAlignment horizontal, stage::TextVAlignment vertical) {
        m_value->setAlignment(horizontal, vertical);
    }
    void setLabelStringColor(const stage::Color3& color) { m_value->setColor(color); }

    void didPause();
    void didResume();

private:
    void layOut();

    int m_xGap = 0;
    stage::Label* m_value = nullptr;
    stage::Sprite* m_frame = nullptr;
    stage::Sprite* m_background = nullptr;
    stage::Label* m_gain = nullptr;
};
