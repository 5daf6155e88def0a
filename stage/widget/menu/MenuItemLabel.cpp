/*
 * Shows a menu item as one label, whose scale follows the highlight and whose colour follows the
 * brightness.
 */
#include "stage/widget/menu/MenuItemLabel.h"

#include <utility>

#include "stage/text/Label.h"

namespace stage {
namespace {

constexpr float kPressedScale = 1.15f;

}  // namespace

MenuItemLabel* MenuItemLabel::create(Label* label, Callback callback) {
    return label ? autoreleased(new MenuItemLabel(label, std::move(callback))) : nullptr;
}

MenuItemLabel::MenuItemLabel(Label* label, Callback callback) : MenuItem(std::move(callback)), m_label(label) {
    // Comes before addFace, which centres the label by the item's size.
    setContentSize(label->getContentSize());
    addFace(label);
}

void MenuItemLabel::updateLook() {
    m_label->setScale(isHighlighted() ? kPressedScale : 1);
    m_label->setColor(isBright() ? color::kWhite : kDimmed);
}

}  // namespace stage
