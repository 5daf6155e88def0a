/*
 * Takes a new signature from a text field, posts it and announces it once it is known to be
 * stored. Confirming leaves the popup open, since success is learnt only in updateNotify: either
 * from the answer to the request or, if that was lost, from the state fetched by a resync.
 */
#include "ui/friend/ChangeSignLayer.h"

#include "control/GameControl.h"
#include "model/Model.h"
#include "model/ModelNotifyId.h"
#include "model/player/GMPlayer.h"
#include "stage/scene/Sprite.h"
#include "stage/widget/Button.h"
#include "ui/common/Resync.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/widget/CaretField.h"

using namespace stage;
using kit::Place;

namespace {

constexpr int kMaxSignLength = 20;

}  // namespace

bool ChangeSignLayer::init() {
    if (!RZDrawLayer::init()) return false;
    kit::addTouchBlocker(getContentNode());
    Node* box = kit::addPicture(getContentNode(), "UIHeroRes/tongyongtishikuang.png",
                                {kit::kDesignWidth / 2, kit::kDesignHeight * 2 / 3});
    kit::addPicture(box, "UITitleLabel/biaotilan_qianming.png", Place::share(0.5, 1).moved(0, -67));
    Node* frame = kit::addPicture(box, "UIFriendsRes/haoyouqianming_heikuang.png", Place().moved(0, 35));
    m_field = kit::add(frame, CaretField::create(frame->getContentSize(), "点击输入", kMaxSignLength));
    kit::addGeneralButton(box, 1, "UIButtonLabel/anniuwenzi_queding.png",
                          Place::share(0.5, 0, kAnchorBottomRight).moved(-40, 95), [this] { comfirmTouchEvent(); });
    kit::addGeneralButton(box, 1, "UIButtonLabel/anniuwenzi_quxiao.png",
                          Place::share(0.5, 0, kAnchorBottomLeft).moved(40, 95), [this] { cancleTouchEvent(); });
    setTag(kTagChangeSign);
    return true;
}

void ChangeSignLayer::comfirmTouchEvent() {
    GameControl::getControl()->postSignName(m_field->getString());
}

void ChangeSignLayer::cancleTouchEvent() {
    GameControl::getControl()->closePopup(this);
}

int ChangeSignLayer::updateNotify(int code, int result, const void* data) {
    if (code == kNotifyResynced) {
        // Only a signature that it sent, and whose answer was lost, can have been stored; the fetched state tells.
        const SentRequest* sent = kit::getResyncNotice(data).findSent(this, kCmdSignName);
        // Compares and reports the text that was sent, not the field's, which the player may have
        // edited since.
        if (sent && Model::getModel()->getPlayer()->getSignName() == sent->text) reportStored(sent->text);
        return 0;
    }
    if (code != kCmdSignName) return 0;
    // A refusal is consumed by the 1 and reports nothing, so the popup stays open with the typed
    // text.
    if (result != 0) return 1;
    reportStored(m_field->getString());
    return 0;
}

// The receiver may close the popup during this call, so callers should touch no member afterwards.
// The text goes out as a pointer to a std::string, and a receiver that wants to keep it must copy
// it.
void ChangeSignLayer::reportStored(const std::string& sign) {
    GameControl::getControl()->updateForForm(kTagChangeSign, 0, kFormRefresh, 0, &sign);
}
