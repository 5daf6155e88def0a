// A widget that holds others, such as a row of a list. It is anchored at its bottom left corner.
#pragma once

#include "stage/widget/Widget.h"

namespace stage {

class Layout : public Widget {
public:
    static Layout* create();
    static Layout* create(const Size& size);
    Layout();
};

}  // namespace stage
