/*
 * Takes a snapshot of the layers from the GameControl, or returns an empty list when there is
 * none.
 */
#include "ui/common/LayerStack.h"

#include "control/GameControl.h"

namespace kit {

stage::RefVector<RZDrawLayer> layersTopFirst() {
    const GameControl* game = GameControl::getControl();
    return game ? game->snapshotLayers() : stage::RefVector<RZDrawLayer>{};
}

}  // namespace kit
