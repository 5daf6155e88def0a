// The end of every claim whose reply describes the reward in five lists.
#pragma once

#include "server/rules/Reward.h"
#include "server/zone/Records.h"
#include "server/zone/Request.h"

namespace server {

inline Result payOut(Request& request, const std::vector<uint32_t>& drops) {
    Reward reward(request.player, request.random());
    if (Result refusal = reward.grantAll(drops)) return refusal;
    writeReward(request.out, reward);
    return kOk;
}

}  // namespace server
