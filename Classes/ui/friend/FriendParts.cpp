/*
 * Shared building blocks for the friends screen's lists: lookups by user id, texts for ages and
 * application results, and the common row. makeRow assembles a row from the other helpers and
 * returns it with its right side free for the caller's own buttons. The functions hold no state
 * and read players from the entries passed in or from FriendListManage.
 */
#include "ui/friend/FriendParts.h"

#include "config/ResPool.h"
#include "config/hero/HeroRes.h"
#include "control/game/ServerErrorCode.h"
#include "model/friend/FriendListManage.h"
#include "stage/base/Log.h"
#include "stage/scene/Sprite.h"
#include "stage/widget/Button.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/list/ListRow.h"
#include "ui/common/panel/RZPannelFrame.h"

using namespace stage;
using kit::Place;

namespace friends {

namespace {

constexpr uint32_t kMinutesPerHour = 60;
constexpr uint32_t kMinutesPerDay = 24 * kMinutesPerHour;
// 3 * 1440 = 4320 minutes, the bound shared by isActive and describeAge, so that both agree on who
// is offline.
constexpr uint32_t kOfflineMinutes = 3 * kMinutesPerDay;

void addLevel(Node* row, const Node* nameBar, uint32_t level) {
    const Place place(nameBar->getBoundingBox().getMaxX(), nameBar->getBoundingBox().getMidY(), kAnchorMiddleRight);
    Node* bar = kit::addPicture(row, "UIFriendsRes/wodehaoyoujiemian_dengjilan.png", place);
    // If the panel can't be created, the bar stays without a number.
    if (RZPannelFrame* panel = RZPannelFrame::createWithFiles("UIHeroRes/chakanshuxingjiemian_dengji.png", 7)) {
        panel->setLabelString(std::to_string(level));
        kit::add(bar, panel, Place::inside(kAnchorMiddle));
    }
}

}  // namespace

int indexIn(FriendInfo::FriendType list, uint32_t userId) {
    for (int i = 0; const FriendListInfo* entry = FriendListManage::getManage()->getFriendByIndex(list, i); ++i) {
        if (entry->getFriendId() == userId) return i;
    }
    // No entry has this id; callers must check for -1 before using the result as an index.
    return -1;
}

// The bound itself is excluded: 4319 minutes still count as active, 4320 do not.
bool isActive(const FriendListInfo& player) {
    return player.getLoginMinute() < kOfflineMinutes;
}

// Rounds down to the largest unit that fits: 59 stays in minutes, 150 becomes 2 hours and 1440
// becomes 1 day. From 4320 minutes on, the caller's prefix gives way to the offline word.
std::string describeAge(const char* prefix, uint32_t minutes) {
    if (minutes < kMinutesPerHour) return format("%s:%u分钟之前", prefix, minutes);
    if (minutes < kMinutesPerDay) return format("%s:%u小时之前", prefix, minutes / kMinutesPerHour);
    return format("%s:%u天之前", minutes < kOfflineMinutes ? prefix : "离线", minutes / kMinutesPerDay);
}

// An empty string marks a known result that has no text, whereas null marks a code not handled
// here, so callers must test for null before using the text.
const char* getApplyHint(int result) {
    switch (result) {
        case 0: return "好友申请已经发送给对方";
        case kErrOtherListFull: return "很遗憾,对方好友列表已满";
        case kErrAlreadyApplied: return "已在对方申请列表里";
        case kErrAlreadyFriends: return "已经互相成为好友";
        case kErrOtherHasApplied: return "对方已在您的申请列表里";
        case kErrFailed: return "";
        default: return nullptr;
    }
}

Node* addHeroIcon(Node* parent, uint32_t heroResId, uint32_t quality) {
    const HeroRes* kind = ResPool::getHeroPool()->getRes(heroResId);
    // An unknown hero or a quality out of range adds no icon and returns null.
    return kind && quality < kQualityCount ? kit::addArt(parent, kind->getIconName(quality)) : nullptr;
}

Button* addAvatar(Node* parent, const FriendListInfo* player, const Place& place, std::function<void()> onTap) {
    const std::string frame = "UIEquipRes/tongyongkuang1.png";
    Button* avatar = kit::addButton(parent, frame, frame, place, std::move(onTap));
    // Without a player the frame stays empty but can still be tapped.
    if (player) addHeroIcon(avatar, player->getHeroResId(), player->getHeroQuality());
    return avatar;
}

ListRow* makeRow(const FriendListInfo& player, const char* agePrefix, std::function<void()> onHeadTap) {
    ListRow* row = ListRow::create("UICommonFile/tongyonglang_N.png", ListRow::kNoSlide);
    Node* body = row->getBody();
    const float height = body->getContentSize().height;
    const float head =
        addAvatar(body, &player, Place::inside(kAnchorMiddleLeft).z(1), std::move(onHeadTap))->getContentSize().width;

    Node* nameBar =
        kit::addPicture(body, "UIHeroRes/mingziguangtiao.png", {head * 0.9f, height / 2, kAnchorBottomLeft});
    const float nameY = nameBar->getBoundingBox().getMidY();
    kit::addLabel(body, player.getName(), 26, {head + 15, nameY, kAnchorMiddleLeft}, kNameColor);
    addLevel(body, nameBar, player.getLv());

    Node* timeBar = kit::addPicture(body, "UIHeroRes/tongyongheilan.png", {0, height / 9, kAnchorBottomLeft});
    kit::addLabel(body, describeAge(agePrefix, player.getLoginMinute()), 20,
                  {head + 15, timeBar->getBoundingBox().getMidY(), kAnchorMiddleLeft});
    return row;
}

Node* addTopStrip(Node* pane) {
    // Rests 5 above the top of the list area, which is kListHeight high.
    return kit::addPicture(pane, "UIFriendsRes/wodehaoyoujiemian_wenzikuang.png",
                           {kit::kDesignWidth / 2, kListHeight + 5, kAnchorMiddleBottom});
}

}  // namespace friends
