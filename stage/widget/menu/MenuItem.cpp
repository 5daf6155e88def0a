/*
 * Runs a menu item's callback and centres its faces.
 */
#include "stage/widget/menu/MenuItem.h"

#include <utility>

namespace stage {

MenuItem::MenuItem(Callback callback) : m_callback(std::move(callback)) {
    setTouchEnabled(true);
}

void MenuItem::activate() {
    // The callback may remove the item or its menu, so both are held until it returns.
    const RefVector<Node> held = holdWithAncestors(this);
    if (m_callback) m_callback(this);
}

void MenuItem::addFace(Node* face) {
    if (!face) return;
    face->setAnchorPoint(kAnchorMiddle);
    face->setPosition(getContentSize().center());
    addPart(face);
}

}  // namespace stage
