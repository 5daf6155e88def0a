// A menu item that shows one node at rest, another under the finger and a third while it is not bright.
#pragma once

#include "stage/widget/menu/MenuItem.h"

namespace stage {

class MenuItemSprite : public MenuItem {
public:
    // Null without a normal node; the other two may be null.
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);

protected:
    void updateLook() override;

private:
    MenuItemSprite(Node* normal, Node* selected, Node* disabled, Callback callback);

    Node* m_normal;
    Node* m_selected;
    Node* m_disabled;
};

}  // namespace stage
