#pragma once

// What the screens about other players share.

#include <cstdint>
#include <functional>
#include <string>

#include "model/friend/FriendInfo.h"
#include "stage/base/Color.h"
#include "ui/common/layout/Place.h"

class FriendListInfo;
class ListRow;
namespace stage {
class Button;
}

namespace friends {

inline constexpr stage::Color3 kNameColor{235, 204, 50};
// The area of the list in the first two tabs.
inline constexpr float kListHeight = 745;
inline constexpr float kRowMargin = 5;

// Where a player stands in a list now; -1 when he is not in it.
int indexIn(FriendInfo::FriendType list, uint32_t userId);
// Whether he has logged in within three days.
bool isActive(const FriendListInfo& player);
// Such as "登录:3小时之前" for the prefix "登录".
std::string describeAge(const char* prefix, uint32_t minutes);
// What the answer to a friend application means: empty for the plain failure, null for a result that has no hint.
const char* getApplyHint(int result);

// Adds nothing for an unknown kind of hero, and gives null.
stage::Node* addHeroIcon(stage::Node* parent, uint32_t heroResId, uint32_t quality);
// The player's portrait in its frame; without a player, the frame alone.
stage::Button* addAvatar(stage::Node* parent, const FriendListInfo* player, const kit::Place& place,
                         std::function<void()> onTap = {});
// A row with the player's portrait, name, level and age. Its right end is free for buttons.
ListRow* makeRow(const FriendListInfo& player, const char* agePrefix, std::function<void()> onHeadTap = {});
// The strip above the list.
stage::Node* addTopStrip(stage::Node* pane);

}  // namespace friends
