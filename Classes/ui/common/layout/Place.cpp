/*
 * Works out a node's position as a share of the parent's size plus a fixed offset, then adds the
 * node to the parent. The four sibling helpers read the sibling's box when called, so it must
 * already have its size and position.
 */
#include "ui/common/layout/Place.h"

using namespace stage;

namespace kit {

Place Place::share(double x, double y, Anchor anchor) {
    Place place(Vec2(), anchor);
    place.m_share = {x, y};
    return place;
}

Place Place::rightOf(const Node* sibling, float gap) {
    const Rect box = sibling->getBoundingBox();
    return {box.getMaxX() + gap, box.getMidY(), kAnchorMiddleLeft};
}

Place Place::leftOf(const Node* sibling, float gap) {
    const Rect box = sibling->getBoundingBox();
    return {box.getMinX() - gap, box.getMidY(), kAnchorMiddleRight};
}

Place Place::above(const Node* sibling, float gap) {
    const Rect box = sibling->getBoundingBox();
    return {box.getMidX(), box.getMaxY() + gap, kAnchorMiddleBottom};
}

Place Place::below(const Node* sibling, float gap) {
    const Rect box = sibling->getBoundingBox();
    return {box.getMidX(), box.getMinY() - gap, kAnchorMiddleTop};
}

Place Place::moved(float x, float y) const {
    Place place = *this;
    place.m_offset += {x, y};
    return place;
}

Place Place::z(int zOrder) const {
    Place place = *this;
    place.m_zOrder = zOrder;
    return place;
}

void Place::apply(Node& parent, Node& node) const {
    if (m_anchor) {
        // While a node ignores its anchor, its bottom left corner would be placed instead.
        node.setIgnoreAnchorPointForPosition(false);
        node.setAnchorPoint(*m_anchor);
    }
    // Read once: a parent resized later doesn't move the node. `share(0.9, 0.8)` moved by (-5, -5)
    // in 720 by 1280 gives (643, 1019).
    const Size room = parent.getContentSize();
    node.setPosition(Vec2(room.width * m_share.x, room.height * m_share.y) + m_offset);
    parent.addChild(&node, m_zOrder);
}

}  // namespace kit
