// Short ways to the parts of the model that most of the controller's duties use.
#pragma once

#include "model/Model.h"
#include "model/player/GMPlayer.h"
#include "model/story/StatusManage.h"

namespace shortcuts {

inline GMPlayer& player() {
    return *Model::getModel()->getPlayer();
}

inline StatusManage& progress() {
    return *StatusManage::getStatusManage();
}

}  // namespace shortcuts
