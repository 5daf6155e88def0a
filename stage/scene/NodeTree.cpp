// A node's children and parts, and the walks over them.
#include <algorithm>

#include "stage/render/Renderer.h"
#include "stage/scene/Node.h"

namespace stage {
namespace {

size_t countUpToZOrder(const RefVector<Node>& nodes, int zOrder) {
    // Gives the place behind all nodes of the same z, which keeps them in the order they were
    // added. In a list with z 0, 0, 2, a new node of z 0 goes to index 2. The list must already be
    // sorted.
    return std::ranges::upper_bound(nodes.items(), zOrder, {}, &Node::getLocalZOrder) - nodes.begin();
}

}  // namespace

void Node::addChild(Node* child) {
    if (child) addChild(child, child->m_zOrder);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    // The host is asked because it becomes the actual parent. The tag is set after that, so a
    // refused child stays unchanged.
    if (!host().canAdopt(child)) return;
    child->m_tag = tag;
    host().attach(*child, zOrder, false);
}

void Node::addPart(Node* part, int zOrder) {
    if (canAdopt(part)) attach(*part, zOrder, true);
}

bool Node::canAdopt(const Node* node) const {
    // Climbs to the root, refusing null, this node and each of its ancestors, since adopting one
    // of those would close the tree into a ring.
    return node && node != this && (!m_parent || m_parent->canAdopt(node));
}

void Node::attach(Node& node, int zOrder, bool asPart) {
    // The old parent's list may hold the last reference, which detach() drops.
    const RefPtr<Node> held = &node;
    // Moving a node does not clean it up, so its actions and timers survive.
    if (node.m_parent) node.m_parent->detach(node, false);
    node.m_parent = this;
    node.m_isPart = asPart;
    node.m_zOrder = zOrder;
    insertByZOrder(node);
    if (!asPart) onChildAdded(&node);
    // Comes last, so that the node enters with its parent and its place in the list settled.
    // onChildAdded() may have moved it on, hence the check.
    if (m_running && node.m_parent == this) node.enterScene();
}

void Node::insertByZOrder(Node& node) {
    RefVector<Node>& list = listHolding(node);
    list.insert(countUpToZOrder(list, node.m_zOrder), &node);
}

void Node::setLocalZOrder(int zOrder) {
    // Without this return, setting the same z again would move the node behind its siblings of
    // equal z.
    if (zOrder == m_zOrder) return;
    m_zOrder = zOrder;
    if (!m_parent) return;
    // Between the removal and the insertion no list of the parent holds the node.
    const RefPtr<Node> held = this;
    m_parent->listHolding(*this).remove(this);
    m_parent->insertByZOrder(*this);
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find(getChildren(), tag, &Node::m_tag);
    return found == getChildren().end() ? nullptr : *found;
}

Node* Node::getChildByName(const std::string& name) const {
    const auto found = std::ranges::find(getChildren(), name, &Node::m_name);
    return found == getChildren().end() ? nullptr : *found;
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (!child || child->m_isPart) return;
    // A child may sit in this node's own list even though there is a host, for instance when it
    // was added before the host was set.
    if (child->m_parent == this || child->m_parent == &host()) child->m_parent->detach(*child, cleanUp);
}

void Node::removeAllChildren(bool cleanUp) {
    const RefPtr<Node> parent = &host();
    // Walks a copy, because detach() changes the list and runs onExit(), which may itself remove
    // or move siblings; the check below skips those.
    for (Node* child : RefVector<Node>(parent->m_children)) {
        if (child->m_parent == parent) parent->detach(*child, cleanUp);
    }
}

void Node::removePart(Node* part) {
    if (!part || !part->m_isPart || part->m_parent != this) return;
    detach(*part, true);
}

void Node::removeFromParent(bool cleanUp) {
    if (!m_parent) return;
    if (m_isPart) {
        m_parent->detach(*this, cleanUp);
    } else {
        // Goes through the virtual removeChild(), so that a parent's override takes part. Parts
        // cannot take this way, as removeChild() ignores them.
        m_parent->removeChild(this, cleanUp);
    }
}

void Node::detach(Node& node, bool cleanUp) {
    const RefPtr<Node> self = this;
    const RefPtr<Node> held = &node;
    // The node leaves the scene while still linked, so its onExit() can reach its parent and
    // siblings.
    node.exitScene();
    if (cleanUp) node.cleanup();
    // The node's onExit may have removed or moved it already.
    if (node.m_parent != this) return;

    if (m_childHost == &node) m_childHost = nullptr;
    node.m_parent = nullptr;
    // listHolding() reads m_isPart to pick the list, so the flag may be reset only after this.
    listHolding(node).remove(&node);
    if (!std::exchange(node.m_isPart, false)) onChildRemoved(&node);
}

RefVector<Node> Node::holdPartsAndChildren() const {
    // The copy holds references, so callers can run handlers that change both lists or drop nodes.
    RefVector<Node> nodes = m_parts;
    for (Node* child : m_children) nodes.push_back(child);
    return nodes;
}

void Node::cleanup() {
    const RefPtr<Node> self = this;
    cancelJobs([](const Job&) { return true; });
    for (Node* node : holdPartsAndChildren()) node->cleanup();
}

void Node::enterScene() {
    if (m_running) return;
    const RefPtr<Node> self = this;
    // Set before the walk, so that a node added by a handler meanwhile is entered by attach(), and
    // a second enterScene() returns at once.
    m_running = true;
    for (Node* node : holdPartsAndChildren()) {
        // A handler may have taken this node out of the scene or moved the next one elsewhere, so
        // both are checked at each step.
        if (m_running && node->m_parent == this) node->enterScene();
    }
    if (m_running) onEnter();
}

void Node::exitScene() {
    if (!m_running) return;
    const RefPtr<Node> self = this;
    m_running = false;
    // The reverse of entering: this node is told first, while the nodes below it are still
    // running.
    onExit();
    for (Node* node : holdPartsAndChildren()) {
        if (!m_running && node->m_parent == this) node->exitScene();
    }
}

void Node::layoutTree() {
    if (!m_visible) return;
    const RefPtr<Node> self = this;
    updateLayout();
    // By index, because a layout may change the lists.
    for (size_t i = 0; i < m_parts.size(); ++i) m_parts[i]->layoutTree();
    for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->layoutTree();
}

template <class OnOther, class OnSelf>
void Node::forEachInDrawOrder(OnOther onOther, OnSelf onSelf) const {
    size_t child = 0;
    size_t part = 0;
    // Both lists are sorted by z, so each of the first two loops stops at the first z that is not
    // negative. Children at -1 and 1 and a part at 0 give: child -1, the node, the part, child 1.
    for (; child < m_children.size() && m_children[child]->m_zOrder < 0; ++child) onOther(*m_children[child]);
    for (; part < m_parts.size() && m_parts[part]->m_zOrder < 0; ++part) onOther(*m_parts[part]);
    onSelf();
    for (; part < m_parts.size(); ++part) onOther(*m_parts[part]);
    for (; child < m_children.size(); ++child) onOther(*m_children[child]);
}

std::vector<Node*> Node::listInDrawOrder() {
    std::vector<Node*> nodes;
    appendInDrawOrder(nodes);
    return nodes;
}

void Node::appendInDrawOrder(std::vector<Node*>& nodes) {
    // Each node adds its whole subtree in its turn, so this node stands in the middle of the list
    // when something below it has a negative z.
    forEachInDrawOrder([&](Node& node) { node.appendInDrawOrder(nodes); }, [&] { nodes.push_back(this); });
}

void Node::drawTree(Renderer& renderer, const Transform& parentTransform, Color4 inheritedTint) {
    if (!m_visible) return;
    const DrawState state{parentTransform * getNodeToParentTransform(), modulate(m_color, inheritedTint), m_blend};
    // The clip encloses drawContents(), so it also covers what an override draws there, and it is
    // popped once that is done.
    if (m_clips) renderer.pushClip(state.transform, {Vec2(), m_size});
    drawContents(renderer, state);
    if (m_clips) renderer.popClip();
}

void Node::drawContents(Renderer& renderer, const DrawState& state) {
    // The others get this node's full transform and a tint that depends on whether they are parts
    // or children; draw() runs between them, at the node's own turn.
    forEachInDrawOrder([&](Node& node) { node.drawTree(renderer, state.transform, tintPassedTo(node, state.color)); },
                       [&] { draw(renderer, state); });
}

}  // namespace stage
