// A group of menu items around the menu's position, which starts at the window's centre.
#pragma once

#include <vector>

#include "stage/scene/Layer.h"

namespace stage {

class MenuItem;

class Menu : public Layer {
public:
    static constexpr float kDefaultPadding = 5;

    static Menu* create(const std::vector<MenuItem*>& items = {});

    // Stacks the children from top to bottom, centred on the menu's position.
    void alignItemsVertically(float padding = kDefaultPadding);
};

}  // namespace stage
