/*
 * Gathers children while widening one box of bounds, held in the node's own space. A child must
 * have its final position when it is added, since its later moves or growth are not counted.
 */
#include "ui/common/panel/ContentNode.h"

#include <algorithm>

#include "stage/base/Log.h"

using namespace stage;

void ContentNode::addNodeChild(Node* child) {
    if (!child) return;
    const Size size = child->getContentSize();
    // A child of 40 by 20 anchored at its centre and placed at (10, 0) covers (-10, -10) to (30,
    // 10).
    const Vec2 low = child->getPosition() - child->getAnchorPointInPoints();
    cover(low, low + Vec2(size.width, size.height));
    addChild(child);
}

void ContentNode::addContentChild(ContentNode* child) {
    if (!child) return;
    cover(child->getPosition() + child->m_low, child->getPosition() + child->m_high);
    addChild(child);
}

void ContentNode::printf() const {
    const Size size = getContentNodeSize();
    stage::log("(%f, %f), (%f, %f), (%f, %f)\n", size.width, size.height, getTop(), getBottom(), getLeft(), getRight());
}

void ContentNode::cover(const Vec2& low, const Vec2& high) {
    m_low = {std::min(m_low.x, low.x), std::min(m_low.y, low.y)};
    m_high = {std::max(m_high.x, high.x), std::max(m_high.y, high.y)};
}
