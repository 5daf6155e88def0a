// A window-sized node whose position is that of its bottom left corner.
#pragma once

#include "stage/scene/Node.h"

namespace stage {

class Layer : public Node {
public:
    static Layer* create();
    Layer();
};

}  // namespace stage
