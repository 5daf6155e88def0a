// A caption followed by a number, which may lie on a picture. It is placed by its bottom left corner and keeps its
// size current.
#pragma once

#include <string>

#include "stage/text/Label.h"

class RZLabelPannel : public stage::Node {
public:
    static RZLabelPannel* createWithString(const std::string& name);
    virtual bool initWithString(const std::string& name);

    void setLabelNum(const std::string& text, int gap);
    void setNumBackground(const std::string& picture, int gap);
    // The caption takes this size too.
    void setLabelNumFontSize(float size);
    void setLabelNameOutline(const stage::Color4& color, int width);
    void setLabelNumOutline(const stage::Color4& color, int width);
    void setLabelNameColor(const stage::Color3& color) { m_name->setColor(color); }
    void setLabelNumColor(const stage::Color3& color) { m_number->setColor(color); }
    void setLabelNumAlignment(stage::TextHAlignment horizontal, stage::TextVAlignment vertical) {
        m_number->setAlignment(horizontal, vertical);
    }
    void setLabelNumAnchorPoint(const stage::Vec2& anchor) { m_number->setAnchorPoint(anchor); }

private:
    void adjustPosition();

    stage::Label* m_name = nullptr;
    stage::Label* m_number = nullptr;
    stage::Sprite* m_background = nullptr;
    int m_gap = 10;
};
