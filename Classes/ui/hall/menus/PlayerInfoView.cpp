/*
 * Shows the player's figures as a column of text lines, some with a button beside them. initLayer
 * rebuilds the whole column and runs again after a rename, a resync or a notice that StaminaOffer
 * has handled; between rebuilds update changes just the countdown. Answers to the message boxes
 * for buying stamina and for recharging arrive in updateForm.
 */
#include "ui/hall/menus/PlayerInfoView.h"

#include <cmath>

#include "control/GameControl.h"
#include "control/game/Shortcuts.h"
#include "framework/image/CutImage.h"
#include "model/ModelNotifyId.h"
#include "ui/common/item/StaminaOffer.h"
#include "ui/common/layout/Builders.h"
#include "ui/hall/StaminaClock.h"

using namespace stage;
using namespace shortcuts;
using kit::Place;

namespace {

constexpr float kSectionGap = 30;

// With no countdown to show, the line says that stamina is full.
std::string countdownText() {
    return "下一点恢复 " + stamina::getCountdown(player()).value_or("已满");
}

void changeNameTouchEvent() {
    game().switchToChangeNameLayer();
}

void rechargeTouchEvent() {
    game().switchToRechargeLayer(kTagNone);
}

void luckdrawTouchEvent() {
    game().switchToAltarSummonLayer(1);
}

}  // namespace

bool PlayerInfoView::init() {
    if (!RZDrawLayer::init()) return false;
    kit::addTouchBlocker(getContentNode());
    Node* panel = kit::addCutImage(getContentNode(), CutImage::kCommonPanel, kit::kDesignCenter);
    kit::addPicture(panel, "UITitleLabel/jichuxinxin.png", Place::inside(kAnchorMiddleTop).moved(0, -50));
    // The lines have a group of their own, so a rebuild can clear them and leave the panel's title
    // and close button standing.
    m_sheet = kit::addGroup(panel, {0, 0}, panel->getContentSize());
    kit::addGeneralButton(panel, 1, "UIButtonLabel/anniuwenzi_guanbi.png",
                          Place::inside(kAnchorMiddleBottom).moved(0, 60), [this] { game().closeCoveredPopup(this); });
    // Must come before updates start: it creates the countdown line that update writes to.
    initLayer();
    scheduleUpdate();
    return true;
}

// Clearing the sheet also removes the line m_countdown points to, so each rebuild has to end up
// setting it again.
void PlayerInfoView::initLayer() {
    m_sheet->removeAllChildren();
    // Rounded down to a whole coordinate: a sheet 801 high gives 680.85, so the first line's top
    // is at 680.
    m_nextTop = std::floor(m_sheet->getContentSize().height * 0.85f);
    const GMPlayer& me = player();

    addButtonBeside(addLine("昵  称：" + me.getName()), "UIButtonLabel/anniuwenzi_gaiming.png", changeNameTouchEvent);
    addLine(format("等  级：%d", me.getPlayerLv()));
    addLine(format("VIP等级：%d", me.getVipLv()));
    addLine(format("经  验：%u/%u", me.getLvCurExp(), me.getLvMaxExp()), kSectionGap);

    addLine(format("称  号：%u", me.getOfficalLv()));
    addLine(format("声  望：%u", me.getPrestige()), kSectionGap);

    addButtonBeside(addLine(format("钻  石：%u", me.getDiamondSum())), "UIButtonLabel/anniuwenzi_chongzhi.png",
                    rechargeTouchEvent);
    addLine(format("金  币：%u", me.getCoinSum()));
    addButtonBeside(addLine(format("友  情：%u", me.getFriPoint())), "UIButtonLabel/anniuwenzi_choujiang.png",
                    luckdrawTouchEvent);
    addLine(format("卡  魂：%u", me.getSoul()), kSectionGap);

    addButtonBeside(addLine(format("体  力：%u/%u", me.getCurStrength(), stamina::getMaxPoints(me))),
                    "UIButtonLabel/anniuwenzi_goumai.png", [this] { buyTouchEvent(); });
    m_countdown = addLine(countdownText());
}

Label* PlayerInfoView::addLine(const std::string& text, float gapBelow) {
    Label* line = kit::addLabel(m_sheet, text, 24, {60, m_nextTop, kAnchorTopLeft});
    m_nextTop -= line->getContentSize().height + gapBelow;
    return line;
}

// Line and button are both anchored at their top, so the line's y serves for the button as well.
void PlayerInfoView::addButtonBeside(const Node* line, const std::string& word, std::function<void()> onTap) {
    const Place place(m_sheet->getContentSize().width - 55, line->getPositionY(), kAnchorTopRight);
    kit::addGeneralButton(m_sheet, 5, word, place, std::move(onTap));
}

void PlayerInfoView::update(float) {
    m_countdown->setString(countdownText());
}

void PlayerInfoView::buyTouchEvent() {
    StaminaOffer::showUnlessFull();
}

// Returns 1 for an answer to one of the two message boxes handled here, and 0 for everything else,
// the rename included.
int PlayerInfoView::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void*) {
    if (tag == kTagChangeName && type == kFormRefresh) {
        kit::showHint(getContentNode(), "更改成功");
        initLayer();
        return 0;
    }
    if (tag != kFormMsgBoxAnswer || (value != kMsgBuyStrength && value != kMsgGoRecharge)) return 0;
    // A refusal counts as handled too, though nothing is done.
    if (type != MsgNotify::kAnswerOk) return 1;
    if (value == kMsgBuyStrength) {
        StaminaOffer::buy();
    } else {
        game().switchToRechargeLayer(kTagHall);
    }
    return 1;
}

int PlayerInfoView::updateNotify(int code, int result, const void*) {
    // Any figure may have changed with the fetched state, so the whole column is rebuilt. The 0
    // leaves the notice marked as not handled.
    if (code == kNotifyResynced) {
        initLayer();
        return 0;
    }
    // StaminaOffer decides whether the notice is its own; if so, stamina or diamonds may differ
    // and the lines are drawn again.
    if (!StaminaOffer::handleNotify(this, code, result, nullptr)) return 0;
    initLayer();
    return 1;
}
