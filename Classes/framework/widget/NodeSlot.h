// A place in a composite widget for one replaceable node. Its holder keeps the node's turn in the drawing order,
// and covers the whole widget so that the node is placed in the widget's coordinates.
#pragma once

#include "stage/scene/Node.h"

template <class T>
class NodeSlot {
public:
    explicit NodeSlot(stage::Node& owner) : m_holder(stage::Node::create()) {
        m_holder->setAnchorPoint(stage::kAnchorMiddle);
        owner.addChild(m_holder);
    }

    // Null empties the slot.
    void set(T* node) {
        m_node = node;
        m_holder->removeAllChildren();
        m_holder->addChild(node);
    }

    void cover(const stage::Size& size) {
        m_holder->setContentSize(size);
        m_holder->setPosition(size.center());
    }

    T* operator->() const { return m_node; }
    explicit operator bool() const { return m_node != nullptr; }

private:
    stage::RefPtr<stage::Node> m_holder;
    stage::RefPtr<T> m_node;
};
