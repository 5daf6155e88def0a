// Where a node goes in its parent: `{360, 640}`, `{10, 20, kAnchorMiddleLeft}`, `Place::share(0.9, 0.8)`, or `{}` for
// the parent's centre.
#pragma once

#include <optional>

#include "stage/scene/Node.h"

namespace kit {

class Place {
public:
    // Without an anchor the node keeps its own: the middle for pictures, labels and buttons.
    using Anchor = std::optional<stage::Vec2>;

    Place() : m_share(stage::kAnchorMiddle) {}
    Place(stage::Vec2 position, Anchor anchor = {}) : m_offset(position), m_anchor(anchor) {}
    Place(stage::Number auto x, stage::Number auto y, Anchor anchor = {}) : m_offset(x, y), m_anchor(anchor) {}

    // In shares of the parent's width and height.
    static Place share(double x, double y, Anchor anchor = {});
    // Flush with a corner or an edge of the parent: `Place::inside(kAnchorTopRight).moved(-5, -5)`.
    static Place inside(stage::Vec2 anchor) { return share(anchor.x, anchor.y, anchor); }
    // Beside a node of the same parent, centred on it.
    static Place rightOf(const stage::Node* sibling, float gap = 0);
    static Place leftOf(const stage::Node* sibling, float gap = 0);
    static Place above(const stage::Node* sibling, float gap = 0);
    static Place below(const stage::Node* sibling, float gap = 0);

    Place moved(float x, float y) const;
    Place z(int zOrder) const;

    void apply(stage::Node& parent, stage::Node& node) const;

private:
    stage::Vec2 m_share;
    stage::Vec2 m_offset;
    Anchor m_anchor;
    int m_zOrder = 0;
};

// Places any node in a parent and returns it. Null passes through.
template <class T>
T* add(stage::Node* parent, T* node, const Place& place = {}) {
    if (parent && node) place.apply(*parent, *node);
    return node;
}

}  // namespace kit
