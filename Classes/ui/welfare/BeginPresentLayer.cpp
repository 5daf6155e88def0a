/*
 * Shows the title bar and the list of presents, and applies the server's replies to that list. A
 * tap in the list remembers its button and posts the claim; the reply reaches updateNotify, which
 * completes the claim on that button and then forgets it. Other messages and all forms go to
 * m_bags.
 */
#include "ui/welfare/BeginPresentLayer.h"

#include "control/game/Shortcuts.h"
#include "ui/common/layout/Builders.h"
#include "ui/welfare/BeginPresentList.h"

using namespace stage;
using kit::Place;
using shortcuts::game;

bool BeginPresentLayer::init() {
    if (!RZDrawLayer::init()) return false;
    setTag(kTagBeginPresent);
    addTitle();
    toPresentView();
    return true;
}

void BeginPresentLayer::addTitle() {
    Node* bar = kit::addPicture(getContentNode(), "UIGeneral/tongyongbiaotilan.png",
                                {kit::kDesignWidth / 2, kit::kDesignHeight - 2, kAnchorMiddleTop});
    kit::addPicture(bar, "UITaskRes/biaoti_kaifulibao.png", Place().moved(0, 3));
    kit::addButton(bar, "UIGeneral/tongyongfanhui_N.png", "UIGeneral/tongyongfanhui_S.png",
                   Place::inside(kAnchorTopRight), backTouchEvent);
    kit::addPicture(getContentNode(), "UITaskRes/kaifulibao_wenzi.png", Place::below(bar));
}

void BeginPresentLayer::toPresentView() {
    m_list = kit::add(getContentNode(), BeginPresentList::create(), {0, 143});
}

void BeginPresentLayer::backTouchEvent() {
    game().switchToHallLayer();
}

int BeginPresentLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void*) {
    return m_bags.handleForm(tag, type, value);
}

int BeginPresentLayer::updateNotify(int code, int result, const void* data) {
    if (code == kNotifyResynced) {
        // Keeps the removed list alive until takeOver has read its scroll position.
        const stage::RefPtr<BeginPresentList> old(m_list);
        getContentNode()->removeChild(m_list);
        toPresentView();
        m_list->takeOver(*old);
        return 0;
    }
    if (code != kCmdReceivePresent) return m_bags.handleNotify(code, result, data);
    // A list rebuilt by a resync has no button under way, so a claim's late reply changes nothing
    // in it.
    if (result == 0 && m_list->getButton()) {
        m_list->completeClaim(static_cast<const NewItemIdLists*>(data));
        game().loadMsgNotify(MsgNotify::kOk, "领取成功");
    }
    // Done after a refusal too, so that no later reply is applied to this button.
    m_list->forgetClaim();
    return 1;
}
