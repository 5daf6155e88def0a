/*
 * Shows one of up to three faces that share the item's centre, chosen again at each change of
 * look.
 */
#include "stage/widget/menu/MenuItemSprite.h"

#include <utility>

namespace stage {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    return normal ? autoreleased(new MenuItemSprite(normal, selected, disabled, std::move(callback))) : nullptr;
}

MenuItemSprite::MenuItemSprite(Node* normal, Node* selected, Node* disabled, Callback callback)
    : MenuItem(std::move(callback)), m_normal(normal), m_selected(selected), m_disabled(disabled) {
    setContentSize(normal->getContentSize());
    for (Node* face : {normal, selected, disabled}) addFace(face);
    MenuItemSprite::updateLook();
}

void MenuItemSprite::updateLook() {
    // Lack of brightness outranks the highlight. A face that was not given leaves null here, and
    // the normal one stands in.
    const Node* shown = !isBright() ? m_disabled : isHighlighted() ? m_selected : nullptr;
    if (!shown) shown = m_normal;
    for (Node* face : {m_normal, m_selected, m_disabled}) {
        if (face) face->setVisible(face == shown);
    }
    // Set even while the normal face is hidden, so the tint is seen only when it replaces a
    // missing disabled face.
    m_normal->setColor(isBright() ? color::kWhite : kDimmed);
}

}  // namespace stage
