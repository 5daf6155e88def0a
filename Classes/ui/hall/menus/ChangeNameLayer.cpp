#include "ui/hall/menus/ChangeNameLayer.h"

#include <algorithm>
#include <utility>

#include "control/GameControl.h"
#include "control/game/Shortcuts.h"
#include "model/ModelNotifyId.h"
#include "stage/base/Utf8.h"
#include "ui/common/Resync.h"
#include "ui/common/layout/Builders.h"

using namespace stage;
using namespace shortcuts;

namespace {

constexpr uint32_t kPrice = 300;
constexpr float kFigureLift = 4;

constexpr std::pair<char16_t, char16_t> kLegalRanges[] = {
    {0x2E80, 0x2FDF},  // radicals
    {0x2FF0, 0x9FBF},  // symbols, kana, bopomofo and ideographs
    {0xAC00, 0xD7AF},  // Hangul
    {0xF900, 0xFAFF},  // compatibility ideographs
    {0xFE30, 0xFE4F},  // compatibility forms
    {'0', '9'},       {'A', 'Z'}, {'a', 'z'}, {'_', '_'},
};

// Null for a name that may be sent.
const char* findObjection(const std::string& name) {
    if (player().getDiamondSum() < kPrice) return "您的钻石不够";
    if (name.empty()) return "昵称不能为空";
    if (!std::ranges::all_of(utf8::decode(name), ChangeNameLayer::isAsciiLegal)) return "提交内容不能包含特殊字符";
    return nullptr;
}

void addPriceAbove(Node* button) {
    Node* price = kit::addGroup(button->getParent());
    Node* icon = kit::addPicture(price, "UIAltar/tongyongzuanshi.png", {0, 0, kAnchorBottomLeft});
    Label* amount = kit::addLabel(price, std::to_string(kPrice), 24, kit::Place::rightOf(icon));
    // The price stands on the button's rim: a taller box with the figures at its top lifts them clear of it.
    amount->setDimensions(0, amount->getContentSize().height + kFigureLift * 2);
    amount->setVerticalAlignment(TextVAlignment::Top);
    const Size size(amount->getBoundingBox().getMaxX(), icon->getContentSize().height);
    const Rect below = button->getBoundingBox();
    price->setPosition(below.getMidX() - size.width / 2, below.getMaxY() + 5 - size.height / 2);
}

}  // namespace

bool ChangeNameLayer::isAsciiLegal(char32_t character) {
    const auto low = static_cast<char16_t>(character);
    return std::ranges::any_of(kLegalRanges,
                               [low](const auto& range) { return low >= range.first && low <= range.second; });
}

bool ChangeNameLayer::init() {
    if (!RZDrawLayer::init()) return false;
    addPriceAbove(addBox({.title = "UITitleLabel/xiugainichengwenzi.png",
                          .fieldPicture = "UIHallRes/xiugainichengxiaokuang.png",
                          .fieldRise = 45,
                          .placeholder = "输入新的昵称",
                          .maxLength = 10}));
    return true;
}

void ChangeNameLayer::comfirmTouchEvent(const std::string& name) {
    if (const char* objection = findObjection(name)) return kit::showHint(getContentNode(), objection);
    game().postChangeName(name);
}

void ChangeNameLayer::cancleTouchEvent() {
    game().closePopup(this);
}

int ChangeNameLayer::updateNotify(int code, int result, const void* data) {
    if (code == kNotifyResynced) {
        // The answer went with the link: the fetched name tells whether the server took the one sent, unless that
        // was the player's already, which it refuses as taken.
        const SentRequest* sent = kit::getResyncNotice(data).findSent(this, kCmdChangeName);
        if (sent && sent->text != sent->replaced && player().getName() == sent->text) reportRenamed();
        return 0;
    }
    if (code != kCmdChangeName) return 0;
    if (result == 0) reportRenamed();
    return 0;
}

void ChangeNameLayer::reportRenamed() {
    game().closePopup(this);
    game().updateForForm(kTagChangeName, 0, kFormRefresh);
}
