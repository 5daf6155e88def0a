#include "ui/hall/menus/ExchangeLayer.h"

#include <algorithm>

#include "control/GameControl.h"
#include "control/game/Shortcuts.h"

using shortcuts::game;

namespace {

bool isCodeCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

}  // namespace

bool ExchangeLayer::init() {
    if (!RZDrawLayer::init()) return false;
    addBox({.title = "UIProps/libaoduihuan_wenzi.png",
            .fieldPicture = "UIFriendsRes/haoyouqianming_heikuang.png",
            .fieldRise = 35,
            .placeholder = "请输入兑换码",
            .maxLength = 20});
    return true;
}

void ExchangeLayer::comfirmTouchEvent(const std::string& code) {
    if (!std::ranges::all_of(code, isCodeCharacter))
        return game().loadMsgNotify(MsgNotify::kOk, "请输入正确的兑换码！");
    game().postExchangeCode(code);
}

void ExchangeLayer::cancleTouchEvent() {
    game().closeCoveredPopup(this);
}

// Only the answer tells what a code gave: the fetched state keeps no record of used codes, and what it holds beyond
// what the player had may have come from anywhere. A code whose answer went with the link stays in the field, and sent
// again gets the server's own answer.
int ExchangeLayer::updateNotify(int code, int result, const void* data) {
    if (code == kCmdExchangeCode && result == 0 && data) {
        game().loadBagOpenLayer(*static_cast<const GainedItemMap*>(data), "礼包", true);
    }
    return 0;
}
