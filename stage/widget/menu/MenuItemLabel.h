// A menu item that shows a label, which grows under the finger.
#pragma once

#include "stage/widget/menu/MenuItem.h"

namespace stage {

class Label;

class MenuItemLabel : public MenuItem {
public:
    // Null without a label.
    static MenuItemLabel* create(Label* label, Callback callback);

protected:
    void updateLook() override;

private:
    MenuItemLabel(Label* label, Callback callback);

    Label* m_label;
};

}  // namespace stage
