/*
 * Centres a menu in its own area and stacks its items by their bounding boxes.
 */
#include "stage/widget/menu/Menu.h"

#include "stage/widget/menu/MenuItem.h"

namespace stage {

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    Menu* menu = stage::create<Menu>();
    menu->setPosition(menu->getContentSize().center());
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

void Menu::alignItemsVertically(float padding) {
    // Starts one padding short, as each child adds one: heights 20 and 30 with padding 5 make 55.
    float height = -padding;
    for (const Node* item : getChildren()) height += item->getBoundingBox().size.height + padding;

    float top = height / 2;
    for (Node* item : getChildren()) {
        const float itemHeight = item->getBoundingBox().size.height;
        item->setPosition(0, top - itemHeight / 2);
        top -= itemHeight + padding;
    }
}

}  // namespace stage
