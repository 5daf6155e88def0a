#include "ui/common/item/OfferBox.h"

#include "control/GameControl.h"

namespace offer_box {

void ask(const Question& question) {
    GameControl::getControl()->loadMsgNotify(question.type, question.text, question.msgId, question.data);
}

bool askAgain(uint32_t msgId, const std::optional<Question>& fresh) {
    GameControl& game = *GameControl::getControl();
    for (int i = game.getLayerCount() - 1; i >= 0; --i) {
        auto* box = dynamic_cast<MsgNotify*>(game.getLayer(i));
        if (!box || box->getId() != msgId) continue;
        game.removeLayer(box, false);
        if (fresh) game.addLayer(MsgNotify::create(fresh->type, fresh->text, fresh->msgId, fresh->data), false, false);
        return true;
    }
    return false;
}

}  // namespace offer_box
