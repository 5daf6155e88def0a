#include "ui/common/LayerStack.h"

#include "control/GameControl.h"

namespace kit {

stage::RefVector<RZDrawLayer> layersTopFirst() {
    stage::RefVector<RZDrawLayer> layers;
    const GameControl* game = GameControl::getControl();
    for (int i = game ? game->getLayerCount() - 1 : -1; i >= 0; --i) layers.push_back(game->getLayer(i));
    return layers;
}

}  // namespace kit
