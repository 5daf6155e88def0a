// What the sign-in and the presents share: showing the rewards that the configuration lists, and granting them.
#pragma once

#include <cstdint>
#include <vector>

#include "control/protocol/ReplyData.h"

class DropItemInfor;

namespace stage {
class Node;
class Widget;
}  // namespace stage

namespace welfare {

// Centred in the frame, and marked when it is a fragment.
void addRewardPicture(stage::Node* frame, const DropItemInfor& reward, float scale = 1);
void greyOut(stage::Widget* button);

// Heroes and equipment take the ids that the server gave them, in order.
void grantRewards(const std::vector<uint32_t>& dropIds, const NewItemIdLists* newIds);

}  // namespace welfare
