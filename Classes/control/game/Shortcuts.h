// Short ways to what the controller's duties and the screens use all the time.
#pragma once

#include "control/GameControl.h"
#include "model/Model.h"
#include "model/player/GMPlayer.h"
#include "model/story/StatusManage.h"

namespace shortcuts {

inline GameControl& game() {
    return *GameControl::getControl();
}

inline GMPlayer& player() {
    return *Model::getModel()->getPlayer();
}

inline StatusManage& progress() {
    return *StatusManage::getStatusManage();
}

}  // namespace shortcuts
