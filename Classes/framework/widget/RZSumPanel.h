// A background with an icon at its left and a text at its right, such as a count of coins. Without an icon the
// text is centred.
#pragma once

#include "framework/widget/NodeSlot.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"

class RZSumPanel : public stage::Node {
public:
    // Any of the three nodes may be null. The insets count from the left and from the right edge.
    static RZSumPanel* create(stage::Sprite* background, stage::Sprite* icon, stage::Label* text, int iconInset,
                              int textInset);
    RZSumPanel() { setAnchorPoint(stage::kAnchorMiddle); }

    using Node::init;
    virtual bool init(stage::Sprite* background, stage::Sprite* icon, stage::Label* text, int iconInset, int textInset);

    void setBg(stage::Sprite* background);
    void setIcon(stage::Sprite* icon);
    void setText(const std::string& text);
    // Both put the node's top left corner at the point, until the next layout uses its x as the inset.
    void setIconPadding(const stage::Vec2& padding);
    void setTextPadding(const stage::Vec2& padding);

private:
    void layOut(stage::Size size);

    NodeSlot<stage::Sprite> m_background{*this};
    NodeSlot<stage::Sprite> m_icon{*this};
    NodeSlot<stage::Label> m_label{*this};
    stage::Vec2 m_iconPadding;
    stage::Vec2 m_textPadding;
};
