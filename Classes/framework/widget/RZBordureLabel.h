// A text with a hard outline, made of four copies of it shifted left, right, up and down.
#pragma once

#include "stage/scene/Node.h"

#include <array>

namespace stage {
class Label;
}

class RZBordureLabel : public stage::Node {
public:
    static RZBordureLabel* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                         const stage::Color4& outlineColor, const stage::Color4& textColor,
                                         int outlineWidth);
    RZBordureLabel() { setAnchorPoint(stage::kAnchorMiddle); }

    using Node::init;
    virtual bool init(const std::string& text, const std::string& fontFile, float fontSize,
                      const stage::Color4& outlineColor, const stage::Color4& textColor, int outlineWidth);

    void setText(const std::string& text);
    // Both tint the colours given at creation.
    void setBorderColor(const stage::Color3& color);
    void setTextColor(const stage::Color3& color);

private:
    void layOut();

    stage::RefPtr<stage::Label> m_label;
    std::array<stage::RefPtr<stage::Label>, 4> m_copies;
    int m_outlineWidth = 0;
};
