// The paged lists of heroes and equipment.
#pragma once

#include "server/player/Player.h"
#include "server/wire/WireReader.h"

namespace server {

// Reads a position, counted from 1, and a count; gives the ids of those items.
template <class Item>
std::vector<ItemId> readPage(WireReader& in, const std::map<ItemId, Item>& items) {
    const uint32_t first = in.u32();
    const uint32_t count = in.u32();
    std::vector<ItemId> ids;
    uint32_t position = 0;
    for (const auto& [id, item] : items) {
        if (++position >= first && ids.size() < count) ids.push_back(id);
    }
    return ids;
}

}  // namespace server
