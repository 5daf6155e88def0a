/*
 * Creates scenes, which add nothing to the layer they derive from.
 */
#include "stage/scene/Scene.h"

namespace stage {

Scene* Scene::create() {
    return stage::create<Scene>();
}

}  // namespace stage
