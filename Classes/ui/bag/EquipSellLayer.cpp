/*
 * Frames the selling list with a title bar and a way back to the bag, and relays outside events to
 * it. Server replies arrive in updateNotify, popup closings and message box answers in updateForm;
 * the list does the actual work.
 */
#include "ui/bag/EquipSellLayer.h"

#include "config/media/SoundRes.h"
#include "control/game/Shortcuts.h"
#include "model/ModelNotifyId.h"
#include "model/settings/SoundManage.h"
#include "ui/bag/EquipSellBackpack.h"
#include "ui/common/layout/Builders.h"

using namespace shortcuts;
using namespace stage;
using kit::Place;

bool EquipSellLayer::init() {
    if (!RZDrawLayer::init()) return false;
    Node* bar = kit::addPicture(getContentNode(), "UIGeneral/tongyongbiaotilan.png", {2, 958, kAnchorBottomLeft});
    kit::addPicture(bar, "UITitleLabel/wenzi_zhuangbeichushou.png", Place().moved(0, 3));
    kit::addButton(bar, "UIGeneral/tongyongfanhui_N.png", "UIGeneral/tongyongfanhui_S.png",
                   Place::inside(kAnchorTopRight), [] { game().switchToPropsBag(); });
    m_list = kit::add(getContentNode(), EquipSellBackpack::create(), {0, 139});
    return true;
}

int EquipSellLayer::updateNotify(int code, int result, const void* data) {
    // A resync refreshes the list but still returns 0, unlike the sale reply, which returns 1 even
    // when it failed.
    if (code == kNotifyResynced) m_list->refresh();
    if (code != kCmdSellEquip) return 0;
    if (result == 0 && data) {
        m_list->removeEquip(*static_cast<const uint32_t*>(data));
        SoundManage::getManage()->playEffect(SoundRes::kSoundSale);
    }
    return 1;
}

int EquipSellLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void*) {
    // A row's popup leads to the forge, which levels pieces and uses others up.
    if (tag == kTagEquipSwitch && type == kFormClosed) m_list->refresh();
    if (tag != kFormMsgBoxAnswer) return 0;
    if (type != MsgNotify::kAnswerOk) return 1;
    // Only an OK gets this far. Agreeing to the warning sends the sale, while confirming the sold
    // notice reloads the screen.
    if (value == kMsgSellGoodEquip) m_list->sendSellMsg();
    if (value == kMsgEquipSold) game().switchToEquipSellLayer();
    return 1;
}
