#include "ui/common/item/OfferBox.h"

#include "control/GameControl.h"

namespace offer_box {

void ask(Asker asker) {
    if (MsgNotify* box = MsgNotify::create(std::move(asker))) GameControl::getControl()->addLayer(box, false, true);
}

void askOpenBoxesAgain() {
    GameControl& game = *GameControl::getControl();
    for (int i = game.getLayerCount() - 1; i >= 0; --i) {
        auto* box = dynamic_cast<MsgNotify*>(game.getLayer(i));
        if (box && !box->askAgain()) game.removeLayer(box, false);
    }
}

}  // namespace offer_box
