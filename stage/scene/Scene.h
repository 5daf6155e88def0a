// The root of a scene graph, which the director runs.
#pragma once

#include "stage/scene/Layer.h"

namespace stage {

class Scene : public Layer {
public:
    static Scene* create();
};

}  // namespace stage
