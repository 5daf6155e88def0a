// An empty node that keeps the bounds of what is added through its own two operations, so that a row or a block can
// be built piece by piece and then centred. The bounds always hold the origin, and only grow.
#pragma once

#include "stage/scene/Node.h"

class ContentNode : public stage::Node {
public:
    static ContentNode* create() { return stage::create<ContentNode>(); }

    // Place the child first. Its scale does not count, and null is ignored.
    void addNodeChild(stage::Node* child);
    void addContentChild(ContentNode* child);

    float getLeft() const { return m_low.x; }
    float getBottom() const { return m_low.y; }
    float getRight() const { return m_high.x; }
    float getTop() const { return m_high.y; }
    stage::Size getContentNodeSize() const { return {m_high.x - m_low.x, m_high.y - m_low.y}; }

    // Logs the bounds.
    void printf() const;

private:
    void cover(const stage::Vec2& low, const stage::Vec2& high);

    stage::Vec2 m_low;
    stage::Vec2 m_high;
};
