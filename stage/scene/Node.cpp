// A node's life, placement and tint.
#include "stage/scene/Node.h"

#include "stage/action/Job.h"
#include "stage/input/TouchListener.h"

namespace stage {

Node* Node::create() {
    return stage::create<Node>();
}

Node::Node() = default;

Node::~Node() {
    // Listeners, parts and children that are also held elsewhere outlive this node, and their raw
    // pointers back to it would dangle if they were not cleared here.
    for (const auto& job : m_jobs) job->cancel();
    for (TouchListener* listener : m_touchListeners) listener->m_node = nullptr;
    for (Node* part : m_parts) part->m_parent = nullptr;
    for (Node* child : m_children) child->m_parent = nullptr;
}

void Node::setPosition(const Vec2& position) {
    m_position = position;
    m_transformIsStale = true;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchor = anchor;
    m_transformIsStale = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    m_ignoresAnchor = ignore;
    m_transformIsStale = true;
}

void Node::setContentSize(const Size& size) {
    m_size = size;
    m_transformIsStale = true;
}

void Node::setScale(float scaleX, float scaleY) {
    m_scale = {scaleX, scaleY};
    m_transformIsStale = true;
}

void Node::setRotation3D(const Vec3& degrees) {
    m_rotation = degrees;
    m_transformIsStale = true;
}

const Transform& Node::getNodeToParentTransform() const {
    if (m_transformIsStale) {
        const Vec2 pivot = getAnchorPointInPoints();
        // Without the anchor, the pivot is added so that the corner lands on the position.
        // Position (10, 10), size (100, 50) and anchor (0.5, 0.5) give the pivot (50, 25), which
        // is placed at (60, 35).
        m_transform = Transform::place(m_ignoresAnchor ? m_position + pivot : m_position, m_rotation, m_scale, pivot);
        m_transformIsStale = false;
    }
    return m_transform;
}

Transform Node::getNodeToWorldTransform() const {
    // Multiplies its way up to the root on each call; just the step from a node to its parent is
    // cached.
    return m_parent ? m_parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().mapBounds({Vec2(), m_size});
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().mapBounds({Vec2(), m_size});
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getNodeToWorldTransform().unmap(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().map(nodePoint);
}

bool Node::containsWorldPoint(const Vec2& worldPoint) const {
    // The point is brought into the node's space, so a rotated node is tested against its real
    // outline and not against its larger bounding box.
    return Rect(Vec2(), m_size).containsPoint(convertToNodeSpace(worldPoint));
}

bool Node::isVisibleInTree() const {
    return m_visible && (!m_parent || m_parent->isVisibleInTree());
}

bool Node::isClippedAt(const Vec2& worldPoint) const {
    // Starts at the parent, so the node's own clipping does not count.
    for (const Node* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent) {
        if (ancestor->m_clips && !ancestor->containsWorldPoint(worldPoint)) return true;
    }
    return false;
}

Color4 Node::getDisplayedTint() const {
    // Works out on the way up what drawTree() hands on the way down; both go through
    // tintPassedTo() and so agree on what is inherited.
    return m_parent ? modulate(m_color, m_parent->tintPassedTo(*this, m_parent->getDisplayedTint())) : m_color;
}

Color4 Node::tintPassedTo(const Node& node, Color4 displayed) const {
    if (node.m_isPart) return displayed;
    // Children never inherit the colour. A displayed opacity of 128 reaches them as white with 128
    // when it cascades, and as white with 255, which changes nothing, when it does not.
    return {color::kWhite, m_cascadesOpacity ? displayed.a : 255};
}

void Node::addTouchListener(TouchListener* listener) {
    if (!listener) return;
    const RefPtr<TouchListener> held = listener;
    listener->remove();
    listener->m_node = this;
    m_touchListeners.push_back(held);
}

void Node::removeTouchListener(TouchListener* listener) {
    if (!listener || listener->m_node != this) return;
    // The list's reference may be the last one, so this one keeps the listener alive until it has
    // been erased.
    const RefPtr<TouchListener> held = listener;
    listener->m_node = nullptr;
    listener->m_hasTouch = false;
    std::erase(m_touchListeners, listener);
}

RefVector<Node> holdWithAncestors(Node* node) {
    // The node comes first and the root last.
    std::vector<Node*> line;
    for (; node; node = node->getParent()) line.push_back(node);
    return RefVector<Node>(std::move(line));
}

}  // namespace stage
