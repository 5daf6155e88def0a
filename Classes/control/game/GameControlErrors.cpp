// The text of each result code, and the box for a refusal that no screen explains.
#include "control/GameControl.h"

#include <algorithm>

#include "model/ModelNotifyId.h"
#include "stage/base/Log.h"

namespace {

struct ErrorText {
    uint32_t code;
    const char* text;
};

// Searched from the top, so the first row for a code wins. A code without a row is never reported
// to the player by processErrorNotify, so a new result code needs its text here. Some texts stand
// for several codes, as with kErrCoinShort and kErrGoldShort, and so do not identify the code; the
// log does.
constexpr ErrorText kErrorTable[] = {
    {kErrNone, "成功"},
    {kErrFailed, "失败"},
    {kErrNoHero, "英雄不存在"},
    {kErrHeroMaxLevel, "英雄已满级"},
    {kErrCoinShort, "金币不足"},
    {kErrHeroProtected, "英雄被保护"},
    {kErrHeroInLineup, "出战英雄"},
    {kErrPlayerLevelLow, "玩家等级不足"},
    {kErrWildCard, "野卡"},
    {kErrWhiteCard, "白卡"},
    {kErrHeroNotMaxLevel, "英雄等级未满"},
    {kErrSoulShort, "卡魂不足"},
    {kErrGoldShort, "金币不足"},
    {kErrHeroesShort, "英雄数量不足"},
    {kErrNoFragment, "碎片不存在"},
    {kErrFragmentsShort, "碎片数量不足"},
    {kErrWrongCardKind, "蓝卡和紫卡才能分解"},
    {kErrHeroBagFull, "英雄背包已满"},
    {kErrNoEquipment, "装备不存在"},
    {kErrEquAtPlayerLevel, "装备等级已达到玩家等级"},
    {kErrBaptizeStoneShort, "洗炼石不足"},
    {kErrHeroLevelLow, "英雄等级不足"},
    {kErrItemBagFull, "道具背包已满"},
    {kErrFriendBagFull, "好友背包已满"},
    {kErrSancMaxLevel, "已达到当前形态的最大等级"},
    {kErrSancAtPlayerLevel, "圣洁等级不能大于玩家等级"},
    {kErrEvolveStoneShort, "进阶石不足"},
    {kErrSancNotMaxLevel, "圣洁未满级"},
    {kErrSkillMaxLevel, "已达到最大技能等级"},
    {kErrFriendListFull, "好友背包已满"},
    {kErrNoSanctity, "圣洁不存在"},
    {kErrScrollShort, "技能卷轴不足"},
    {kErrStrengthShort, "体力不足"},
    {kErrBadBattleResult, "战斗结果异常"},
    {kErrLineupMaxLevel, "阵法等级已满"},
    {kErrLineupBookShort, "阵法书不足"},
    {kErrLineupPaperShort, "阵法图纸不足"},
    {kErrNoFriend, "好友不存在"},
    {kErrAlreadyFriends, "已经是好友"},
    {kErrAlreadyApplied, "已经申请过该好友"},
    {kErrNoGoods, "商品不存在"},
    {kErrPurchaseLimit, "购买次数已满"},
    {kErrStrengthFull, "体力已满"},
    {kErrDiamondShort, "钻石不足"},
    {kErrNoAttachment, "没有附件"},
    {kErrAlreadyClaimed, "已领取"},
    {kErrNotClaimable, "不可领取"},
    {kErrSignInsUsedUp, "签到次数已用完"},
    {kErrSignInsShort, "签到次数不足"},
    {kErrAlreadySignedIn, "今日已签到"},
    {kErrOtherListFull, "对方好友列表已满"},
    {kErrOtherHasApplied, "对方已经在你的好友申请列表"},
    {kErrLocked, "功能未解锁"},
    {kErrBefriendSelf, "不能添加自己为好友"},
    {kErrInviteSelf, "不能邀请自己"},
    {kErrInvalidName, "昵称无效"},
    {kErrNameTaken, "昵称重复"},
    {kErrMysteryKeyShort, "神秘钥匙不足"},
    {kErrAlreadyInvited, "已邀请"},
    {kErrNoInviteCode, "邀请码不存在"},
    {kErrNoGiftCode, "该兑换码不存在"},
    {kErrGiftCodeUsed, "该兑换码已被使用"},
    {kErrGiftCodeExpired, "该兑换码已过期"},
    {kErrGiftKindUsed, "你已使用过这种类型的礼包"},
};

// The box carries the command code as its id. Where that is also the id of a confirmation, its OK would be taken for
// consent to spend diamonds or heroes.
uint32_t errorBoxId(uint32_t code) {
    // A new confirmation whose id equals a command code has to be listed here. A listed code gives
    // the box kMsgNone as its id, and other codes pass through unchanged.
    constexpr uint32_t kConfirmations[] = {kMsgComposeHero, kMsgBuyHeroBagSlots, kMsgSwallowHighStar,
                                           kMsgBuyItemBagSlots};
    return std::ranges::count(kConfirmations, code) > 0 ? kMsgNone : code;
}

// These come just ahead of their reply and with its result, which would be reported twice.
bool isAdvanceNotice(uint32_t code) {
    return code == kNotifyBuyStrength || code == kNotifySummonRare || code == kNotifySummonFriend ||
           code == kNotifySummonPray;
}

}  // namespace

// An empty string means that the code has no text, which processErrorNotify takes as a sign to
// stay silent.
std::string GameControl::getErrorString(uint32_t code) const {
    const auto* row = std::ranges::find(kErrorTable, code, &ErrorText::code);
    return row == std::end(kErrorTable) ? "" : row->text;
}

// updateForCommand comes here last, when no screen has consumed the reply and it belongs neither
// to a resync nor to a battle end sent again. The result is 0 whether or not a box was shown.
int GameControl::processErrorNotify(uint32_t code, uint32_t result, const void* /*data*/) {
    if (result == kErrNone) return 0;
    const std::string text = getErrorString(result);
    if (text.empty()) return 0;

    // Logged ahead of the test below, so a refusal that gets no box still leaves a trace, with the
    // command first and the result second.
    stage::log("processErrorNotify:%d, %d, %s", static_cast<int>(code), static_cast<int>(result), text.c_str());
    // Until the initial load has ended no box appears; a failure of the load has its own prompt,
    // which offers a retry.
    if (m_dataLoaded && !isAdvanceNotice(code)) loadMsgNotify(MsgNotify::kOk, text, errorBoxId(code));
    return 0;
}
