// The drops of one or more battles as the server is told of them: two parallel lists, equal ids not merged.
#pragma once

#include <cstdint>
#include <vector>

#include "model/battle/BattleStatus.h"

struct DropReport {
    std::vector<uint32_t> ids;
    std::vector<uint32_t> amounts;

    void add(const BattleStatus& battle) {
        for (int i = 0; i < battle.getDropItemCount(); ++i) {
            const DropItem drop = battle.getDropItem(i);
            ids.push_back(drop.getContentResId());
            amounts.push_back(drop.getContentSum());
        }
    }
};
