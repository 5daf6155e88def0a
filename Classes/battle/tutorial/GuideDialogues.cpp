/*
 * Holds the lines of the tutorial battle and picks them by guide step; small helpers give each
 * speaker a fixed side, portrait and name, so an entry in the lists is just a speaker and a text.
 */
#include "battle/tutorial/GuideDialogues.h"

namespace {

using Dialogue = BattleGuideLayer::Dialogue;

constexpr Dialogue qingluo(const char* text) {
    return {kSidePlayer, "UIGuide/qingluo.png", "洛青萝", text};
}
constexpr Dialogue mochuan(const char* text) {
    return {kSidePlayer, "UIGuide/mochuan.png", "墨川", text};
}
// The side also decides the layout: BattleGuideLayer shows enemies mirrored at the right, the
// player's side at the left.
constexpr Dialogue imp(const char* text) {
    return {kSideEnemy, "UIGuide/yumianxiaoemo.png", "玉面小恶魔", text};
}
constexpr Dialogue lange(const char* text) {
    return {kSideEnemy, "UIGuide/lange.png", "岚歌", text};
}
constexpr Dialogue marquis(const char* text) {
    return {kSideEnemy, "UIGuide/muyegong.png", "暮夜侯爵", text};
}

// clang-format off
constexpr Dialogue kWave1Begin[] = {
    qingluo("邪恶的存在，我要代表月亮消灭你们 -_-"),
    mochuan("给予悲哀的恶魔以灵魂的救赎！"),
    imp("居然敢打我！小的们，一起把这些家伙扁成猪头！"),
};
constexpr Dialogue kWave1End[] = {
    imp("我随风而来，随风而去，轻轻的不带走一片云彩。死亡不是终结，带个口信给我的家人，谢谢你们！"),
    mochuan("恶魔太过悲哀,所以需要被毁灭，前方的路还很长，将破坏恶魔为己任，将救赎带到这个世界"),
};
constexpr Dialogue kWave2Begin[] = {
    lange("此树是我栽，此路由我开。想见暮夜公，交上买路财"),
    mochuan("咦，这不跟我赌扑克牌结果输得只剩一条内裤的那位吗"),
    lange("能让玄裔只剩一条内裤的驱魔师，少年你还是第一个哦，哈哈，不过在我的地盘听我的，ic、ip、iq卡，统统交上来！"),
};
constexpr Dialogue kWave2End[] = {
    lange("你伤害了我，还一笑而过……"),
};
constexpr Dialogue kWave3Begin[] = {
    marquis("晚上好，驱魔师吗？初始见面，请多关照！"),
    mochuan("邪恶之人，我以自己的意志立下誓言，将破坏恶魔为己任，将救赎带到这个世界，直到生命终结为止，直要消灭你！"),
    marquis("你好像以为恶魔只是我辈制造出来的单纯的兵器,其实恶魔是人心孕育的东西噢! "),
    mochuan("即使是这样，我也想成为可以拯救他人的破坏者，Aurelith 发动！"),
};
constexpr Dialogue kBattleOver[] = {
    marquis("驱魔师——神的使徒！不管你们再怎么努力，都无法拯救世界的！再会啰，驱魔师"),
};
// clang-format on

}  // namespace

// The arrays have static storage, so the returned span stays valid for the whole run. Lines belong
// to the even steps from 2 to 12; other steps give an empty span and thus no dialogue.
std::span<const Dialogue> getGuideDialogues(uint32_t step) {
    switch (step) {
        case 2: return kWave1Begin;
        case 4: return kWave1End;
        case 6: return kWave2Begin;
        case 8: return kWave2End;
        case 10: return kWave3Begin;
        case 12: return kBattleOver;
        default: return {};
    }
}
