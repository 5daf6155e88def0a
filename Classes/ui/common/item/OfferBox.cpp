/*
 * Puts question boxes on the game's layer stack and later goes through the open ones, taking off
 * each whose `askAgain` returns false.
 */
#include "ui/common/item/OfferBox.h"

#include "control/GameControl.h"
#include "ui/common/LayerStack.h"

namespace offer_box {

void ask(Asker asker) {
    if (MsgNotify* box = MsgNotify::create(std::move(asker))) GameControl::getControl()->addLayer(box, false, true);
}

void askOpenBoxesAgain() {
    for (MsgNotify* box : kit::findOnStack<MsgNotify>()) {
        if (!box->askAgain()) GameControl::getControl()->removeLayer(box, false);
    }
}

}  // namespace offer_box
